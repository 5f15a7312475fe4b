#include "game/match/AidKit.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"

namespace Development::Match {

using Events::EventManager;

void AidKit::OnEnabled()
{
    const float lifetime = Engine::Random::Shared().Range(DestroyTimeFrom, DestroyTimeTo);
    Engine::Destroy(*GetSceneObject(), lifetime);
}

void AidKit::OnCollected(Engine::SceneObject& body)
{
    Characters::Character* character = body.GetComponent<Characters::Character>();
    if (character == nullptr) {
        return;
    }
    Heal(*character);
    StartRoutine(HideAndDestroyWithDelay(GoneAfterPickUp));
    EventManager::AidKitPickedUp.Raise(this, character);
}

void AidKit::Heal(Characters::Character& character) const
{
    character.SetHealth(character.GetHealth() + HealthAmount);
}

} // namespace Development::Match
