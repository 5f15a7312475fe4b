/*
 * Pops up damage numbers for hits the player takes or deals. Each damage event is sorted by its
 * source: some show at once, while those of burst weapons are added up per target and gunner and
 * shown when no further hit has come for SumWindow seconds. The sums live in damageTakens, where a
 * waiting routine knows its entry by index, and the labels come from one pool. Nothing shows until
 * OnMatchStarted has named the player.
 */
#include "game/ui/PopUpDamage.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/shell/WeaponNames.h"
#include "game/ui/DamageSource.h"
#include "game/ui/FloatingLabel.h"
#include "game/weapons/IOwnedBy.h"
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <array>

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;

namespace {

// Weapons whose hits come in bursts: their damage is summed.
constexpr std::array<std::string_view, 5> SummedWeapons{
    WeaponNames::Coach, WeaponNames::Quadzooka, WeaponNames::Destroyer, WeaponNames::Rowdy, WeaponNames::Dynamite};

} // namespace

void PopUpDamage::OnCreated()
{
    EventManager::OnDamageTaken.Add(this, &PopUpDamage::OnDamageTaken);
    EventManager::OnMatchStarted.Add(this, &PopUpDamage::OnMatchStarted);
    listening = true;
}

void PopUpDamage::OnDestroyed()
{
    if (listening) {
        EventManager::OnDamageTaken.Remove(this, &PopUpDamage::OnDamageTaken);
        EventManager::OnMatchStarted.Remove(this, &PopUpDamage::OnMatchStarted);
        listening = false;
    }
}

void PopUpDamage::OnMatchStarted(Match::Room* room)
{
    offset = -ColumnStep;
    player = room != nullptr ? room->GetPlayer() : nullptr;
    damageTakens.clear();
    // A sum per gunner on the player and per target of the player's, at most.
    const size_t players = room != nullptr ? room->Players().size() : 0;
    // Twenty players reserve 2 * 20 = 40 entries, while ten still get 32.
    damageTakens.reserve(std::max<size_t>(32, 2 * players));
    FloatingLabel* label = nullptr;
    if (const Engine::SceneObject* original = PopUpDamageTemplate.Get()) {
        label = original->GetComponent<FloatingLabel>();
    }
    // The pool is made once and kept for later matches.
    if (label != nullptr && !pool) {
        pool = std::make_unique<LabelPool>(*label, PoolSize, "PopUpDamage");
    }
}

// Weapons are told apart by Name; a source that is neither a weapon nor the zone shows nothing.
PopUpDamage::Display PopUpDamage::DisplayOf(const Characters::IDamageable* source)
{
    if (const auto* weapon = dynamic_cast<const Weapons::Weapon*>(source)) {
        for (const std::string_view name : SummedWeapons) {
            if (weapon->Name == name) {
                return Display::Sum;
            }
        }
        return Display::Single;
    }
    if (DamageSource::IsZone(source)) {
        return Display::Single;
    }
    return Display::Nothing;
}

void PopUpDamage::OnDamageTaken(Character* target, Characters::IDamageable* source, int damage)
{
    const Character* self = player.Get();
    if (target == nullptr || self == nullptr) {
        return;
    }
    const auto* owned = dynamic_cast<const Weapons::IOwnedBy*>(source);
    Engine::SceneObject* gunner = owned != nullptr ? owned->GetOwner() : nullptr;
    const Display display = DisplayOf(source);
    if (gunner == nullptr) {
        // Without an owner only the zone's bites on the player show.
        if (target == self && DamageSource::IsZone(source)) {
            ShowNumber(*target, damage);
        }
        return;
    }
    // Fights between other characters are dropped: the player must be the target or the owner of
    // the source.
    if ((target != self && gunner != self->GetSceneObject()) || display == Display::Nothing) {
        return;
    }
    if (display == Display::Single) {
        ShowNumber(*target, damage);
        return;
    }
    DamageTaken& entry = EntryFor(*target, *gunner);
    entry.Damage += damage;
    // Each hit restarts the wait, so hits of 10, 15 and 20 that each fall within the window of the
    // one before end as a single 45.
    StopRoutine(entry.PopUpDamageRoutine);
    // The index is handed over rather than the reference, which would dangle if the vector grew
    // during the wait.
    entry.PopUpDamageRoutine = StartRoutine(ShowSumLater(static_cast<size_t>(&entry - damageTakens.data())));
}

DamageTaken& PopUpDamage::EntryFor(Character& target, Engine::SceneObject& gunner)
{
    for (DamageTaken& entry : damageTakens) {
        if (entry.target.Get() == &target && entry.gunner.Get() == &gunner) {
            return entry;
        }
    }
    // A slot whose target or gunner is gone is taken over before the list grows.
    for (DamageTaken& entry : damageTakens) {
        // A nonzero Damage is a sum still waiting to be shown; taking its slot would let that
        // routine act on the new pair.
        if ((entry.target.Get() == nullptr || entry.gunner.Get() == nullptr) && entry.Damage == 0) {
            entry = DamageTaken{&target, &gunner};
            return entry;
        }
    }
    return damageTakens.emplace_back(DamageTaken{&target, &gunner});
}

Engine::Routine PopUpDamage::ShowSumLater(size_t index)
{
    co_await Engine::WaitSeconds{SumWindow};
    DamageTaken& entry = damageTakens[index];
    if (Character* target = entry.target.Get()) {
        ShowNumber(*target, entry.Damage);
    }
    // Cleared even when the target is gone, so that EntryFor can reuse the slot.
    entry.Damage = 0;
}

void PopUpDamage::ShowNumber(Character& target, int damage)
{
    FloatingLabel* label = pool ? pool->Take() : nullptr;
    // Returning before offset moves keeps the columns in step with the numbers shown.
    if (label == nullptr) {
        return;
    }
    const Engine::Camera* camera = Engine::Camera::MainOf(GetRuntime());
    const Engine::Vector3 right = camera != nullptr ? camera->GetTransform().Right() : Engine::Vector3::Right();
    const Engine::Vector3 at = target.GetTransform().GetPosition() + Engine::Vector3::Up() * Height + right * offset;
    // Numbers take three columns in turn, along the camera's right: with a step of 1 the offset
    // goes -1, 0, 1, and the 2 that follows wraps to -1.
    offset += ColumnStep;
    if (offset > ColumnStep) {
        offset = -ColumnStep;
    }
    label->Speed = Speed;
    label->Duration = Duration;
    label->ShowNumber(damage, false, target.IsPlayer ? TakenColor : DealtColor, at);
    ++numbersShown;
}

} // namespace Development::Ui
