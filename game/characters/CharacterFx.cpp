#include "game/characters/CharacterFx.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/weapons/DisableAfterTime.h"

namespace Development::Characters {

using Events::EventManager;

void CharacterFx::OnCreated()
{
    character = GetComponent<Character>();
    EventManager::OnCharacterDead.Add(this, &CharacterFx::OnCharacterDead);
    MakeDeathEffect();
}

void CharacterFx::OnDestroyed()
{
    EventManager::OnCharacterDead.Remove(this, &CharacterFx::OnCharacterDead);
    // One still showing plays to its end.
    if (Engine::SceneObject* effect = deathEffect.Get(); effect != nullptr && !effect->IsPendingDestroy()) {
        Engine::Destroy(*effect, DeathEffectLifetime);
    }
}

// Beside the character rather than under it: the character is hidden when it dies.
void CharacterFx::MakeDeathEffect()
{
    const Engine::SceneObject* effect = DeathTemplate.Get();
    if (effect == nullptr) {
        return;
    }
    Engine::SceneObject& made = Engine::Instantiate(*effect);
    made.AddComponent<Weapons::DisableAfterTime>().Time = DeathEffectLifetime;
    made.SetActive(false);
    deathEffect = &made;
}

void CharacterFx::OnCharacterDead(Character* dead, IDamageable*)
{
    const Engine::SceneObject* effect = DeathTemplate.Get();
    if (dead == nullptr || dead != character.Get() || effect == nullptr) {
        return;
    }
    // Gone with a scene the character outlived: made again.
    if (deathEffect.Get() == nullptr) {
        MakeDeathEffect();
    }
    Engine::SceneObject* shown = deathEffect.Get();
    const Engine::Vector3 where = GetTransform().GetPosition() + Engine::Vector3::Up() * DeathEffectHeight;
    // Hidden first, so that a second death within its lifetime starts it afresh.
    shown->SetActive(false);
    shown->GetTransform().SetPositionAndRotation(where, effect->GetTransform().GetRotation());
    shown->SetActive(true);
}

} // namespace Development::Characters
