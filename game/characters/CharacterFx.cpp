#include "game/characters/CharacterFx.h"

#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"

namespace Development::Characters {

using Events::EventManager;

void CharacterFx::OnCreated()
{
    character = GetComponent<Character>();
    EventManager::OnCharacterDead.Add(this, &CharacterFx::OnCharacterDead);
}

void CharacterFx::OnDestroyed()
{
    EventManager::OnCharacterDead.Remove(this, &CharacterFx::OnCharacterDead);
}

void CharacterFx::OnCharacterDead(Character* dead, IDamageable*)
{
    const Engine::SceneObject* effect = DeathTemplate.Get();
    if (dead == nullptr || dead != character.Get() || effect == nullptr) {
        return;
    }
    const Engine::Vector3 where = GetTransform().GetPosition() + Engine::Vector3::Up() * DeathEffectHeight;
    Engine::SceneObject& made = Engine::Instantiate(*effect, where, effect->GetTransform().GetRotation());
    Engine::Destroy(made, DeathEffectLifetime);
}

} // namespace Development::Characters
