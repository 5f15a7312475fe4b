/*
 * Adds one circling sword to a character per application and keeps that owner's swords evenly
 * spaced. ApplyTo instantiates the template, configures the copy and records a reference to it
 * under the character's object; RemoveFrom pops that record and destroys the sword. Both then call
 * SpreadSwords, which looks through the running game instead of the records, so it also counts
 * swords made by other instances of the perk.
 */
#include "game/perks/SpinningSwordPerk.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateLibrary.h"
#include "game/characters/Character.h"
#include "game/weapons/SpinningSword.h"

namespace Development::Perks {

namespace {

// Far below the arena until its first placement beside the owner.
const Engine::Vector3 Parked{0.0f, -1000.0f, 0.0f};

} // namespace

SpinningSwordPerk::SpinningSwordPerk() : CharacterPerk("Spinning sword", std::nullopt) {}

void SpinningSwordPerk::ApplyTo(Characters::Character& character)
{
    Engine::Runtime& runtime = character.GetRuntime();
    const Engine::SceneObject* original = runtime.Templates().Find(SwordTemplate);
    auto* blade = original != nullptr ? original->GetComponent<Weapons::SpinningSword>() : nullptr;
    // A missing template and a template without the component end alike: a warning, and no record
    // pushed.
    if (blade == nullptr) {
        Engine::Log::Warning("No spinning sword template with a SpinningSword: the perk adds no sword");
        return;
    }
    Engine::SceneObject& made = runtime.Instantiate(*original, Parked, Engine::Quaternion::Identity());
    auto& sword = *made.GetComponent<Weapons::SpinningSword>();
    // The owner must be set before SpreadSwords runs, since that picks swords by owner.
    sword.SetOwner(character.GetSceneObject());
    sword.SetBaseDamage(Damage);
    sword.Distance = Distance;
    sword.RotationSpeed = RotationSpeed;
    records.Push(*character.GetSceneObject(), Engine::Ref<Weapons::SpinningSword>(&sword));
    SpreadSwords(*character.GetSceneObject());
}

void SpinningSwordPerk::RemoveFrom(Characters::Character& character)
{
    const auto record = records.Pop(*character.GetSceneObject());
    Weapons::SpinningSword* sword = record ? record->Get() : nullptr;
    // Null when nothing was recorded or when the recorded sword no longer exists.
    if (sword == nullptr) {
        return;
    }
    character.GetRuntime().Destroy(*sword->GetSceneObject());
    SpreadSwords(*character.GetSceneObject());
}

void SpinningSwordPerk::SpreadSwords(const Engine::SceneObject& owner)
{
    std::vector<Weapons::SpinningSword*> swords;
    for (Weapons::SpinningSword* sword : owner.GetScene()->GetRuntime()->FindObjectsOfType<Weapons::SpinningSword>()) {
        // RemoveFrom calls this right after Destroy; without the pending check the dying sword
        // would still take a place in the circle.
        if (sword->GetOwner() == &owner && !sword->GetSceneObject()->IsPendingDestroy()) {
            swords.push_back(sword);
        }
    }
    // Three swords give a step of 120, so they point at 0, 120 and 240 degrees.
    const float step = swords.empty() ? 0.0f : 360.0f / static_cast<float>(swords.size());
    for (size_t i = 0; i < swords.size(); ++i) {
        swords[i]->RotationVector = Engine::Quaternion::AngleAxis(step * static_cast<float>(i), Engine::Vector3::Up()) *
                                    Engine::Vector3::Forward();
    }
}

} // namespace Development::Perks
