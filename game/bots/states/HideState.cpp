#include "game/bots/states/HideState.h"

#include "engine/core/Random.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/BotHidingPlaces.h"
#include "game/characters/Character.h"

namespace Development::Bots {

using Engine::Vector3;

void HideState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    invisibilityZone = -1;
}

BotState* HideState::Step()
{
    if (IsStunned()) {
        return nullptr;
    }
    if (GetClosestEnemy(bot->ReactionRadius()) != nullptr) {
        return &controller->Fresh<MiddleMovingState>();
    }
    const auto& places = BotHidingPlaces::Of(character->GetRuntime()).Places();
    const bool known = invisibilityZone >= 0 && static_cast<size_t>(invisibilityZone) < places.size() &&
                       places[static_cast<size_t>(invisibilityZone)].Object.Get() != nullptr;
    if (!known || FarFromZone(places[static_cast<size_t>(invisibilityZone)].Position)) {
        invisibilityZone = NearestHidingPlace();
    }
    if (invisibilityZone < 0) {
        FreeMove();
        return nullptr;
    }
    if (motionTarget.Get() == nullptr) {
        MoveOnWithinArea();
    }
    Engine::SceneObject& place = *places[static_cast<size_t>(invisibilityZone)].Object.Get();
    SetTarget(place.GetTransform().GetPosition(), 0.0f);
    Move(place);
    return nullptr;
}

int HideState::NearestHidingPlace()
{
    const auto& places = BotHidingPlaces::Of(character->GetRuntime()).Places();
    const Vector3 own = Position();
    int nearest = -1;
    float nearestDistance = 0.0f;
    for (size_t i = 0; i < places.size(); ++i) {
        const float distance = Vector3::Distance(own, places[i].Position);
        if (places[i].Object.Get() == nullptr || distance >= SearchRadius || FarFromZone(places[i].Position)) {
            continue;
        }
        if (nearest < 0 || distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Just entered, or arrived: on to another place of the same cluster, when
// one is safe from the zone. The others are counted, then one is drawn.
void HideState::MoveOnWithinArea()
{
    const auto& places = BotHidingPlaces::Of(character->GetRuntime()).Places();
    const BotHidingPlaces::Place& here = places[static_cast<size_t>(invisibilityZone)];
    if (FarFromZone(here.Position)) {
        return;
    }
    const auto eligible = [&](size_t i) {
        return static_cast<int>(i) != invisibilityZone && places[i].Area == here.Area &&
               places[i].Object.Get() != nullptr && !FarFromZone(places[i].Position);
    };
    int others = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        others += eligible(i) ? 1 : 0;
    }
    if (others == 0) {
        return;
    }
    int pick = Engine::Random::Shared().Range(0, others);
    for (size_t i = 0; i < places.size(); ++i) {
        if (eligible(i) && pick-- == 0) {
            invisibilityZone = static_cast<int>(i);
            return;
        }
    }
}

} // namespace Development::Bots
