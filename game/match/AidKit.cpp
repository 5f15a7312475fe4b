/*
 * Runs a kit's life by one deadline, goneAt: enabling sets it 12 to 18 seconds ahead by default, a
 * pickup moves it to 2 seconds from that moment, and OnFrame sends the kit away once scaled time
 * reaches it.
 */
#include "game/match/AidKit.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"

namespace Development::Match {

using Events::EventManager;

void AidKit::OnEnabled()
{
    SetActive(true);
    GoAwayIn(Engine::Random::Shared().Range(DestroyTimeFrom, DestroyTimeTo));
}

void AidKit::GoAwayIn(float seconds)
{
    goneAt = static_cast<double>(Engine::Time::SinceStart()) + seconds;
}

void AidKit::OnFrame()
{
    if (Engine::Time::SinceStart() >= goneAt) {
        GoAway();
    }
}

// Back to the pool, or destroyed when it has none.
void AidKit::GoAway()
{
    Engine::SceneObject* pool = home.Get();
    if (pool == nullptr) {
        Engine::Destroy(*GetSceneObject());
        return;
    }
    // The holder is inactive, so the kit gets no more frames there until the next drop takes it
    // out.
    GetTransform().SetParent(&pool->GetTransform());
}

void AidKit::OnCollected(Engine::SceneObject& body)
{
    Characters::Character* character = body.GetComponent<Characters::Character>();
    // Bodies without a Character leave the kit as it is.
    if (character == nullptr) {
        return;
    }
    Heal(*character);
    SetActive(false);
    GoAwayIn(GoneAfterPickUp);
    EventManager::AidKitPickedUp.Raise(this, character);
}

void AidKit::Heal(Characters::Character& character) const
{
    character.SetHealth(character.GetHealth() + HealthAmount);
}

} // namespace Development::Match
