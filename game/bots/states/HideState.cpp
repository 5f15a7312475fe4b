/*
 * Keeps a bot moving between hiding places until an enemy comes near. Step tests stun, then
 * enemies, then drops a place that fails the zone test, and only then chooses. NearestHidingPlace
 * supplies a place when none is held, and MoveOnWithinArea may swap it for a neighbour. Whichever
 * is kept has passed the zone test in the same step.
 */
#include "game/bots/states/HideState.h"

#include "engine/core/Random.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/HidingPlaces.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ObjectAreasLoader.h"

namespace Development::Bots {

using Engine::Vector3;
using Environment::HidingPlaces;
using Environment::InvisibilityZone;

namespace {

Vector3 PlaceOf(const InvisibilityZone& zone)
{
    return zone.GetTransform().GetPosition();
}

} // namespace

void HideState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    invisibilityZone.Reset();
}

BotState* HideState::Step()
{
    if (IsStunned()) {
        return nullptr;
    }
    if (GetClosestEnemy(bot->ReactionRadius()) != nullptr) {
        return &controller->Fresh<MiddleMovingState>();
    }
    if (const InvisibilityZone* chosen = invisibilityZone.Get(); chosen != nullptr && FarFromZone(PlaceOf(*chosen))) {
        invisibilityZone.Reset();
    }
    if (invisibilityZone.Get() == nullptr) {
        invisibilityZone = NearestHidingPlace();
    }
    if (invisibilityZone.Get() == nullptr) {
        FreeMove();
        return nullptr;
    }
    // Must follow the null check above: MoveOnWithinArea starts from the current place and
    // dereferences it once its area is found.
    if (motionTarget.Get() == nullptr) {
        MoveOnWithinArea();
    }
    InvisibilityZone& place = *invisibilityZone.Get();
    SetTarget(PlaceOf(place), 0.0f);
    Move(*place.GetSceneObject());
    return nullptr;
}

// The earlier one wins a tie.
InvisibilityZone* HideState::NearestHidingPlace() const
{
    const Vector3 own = Position();
    InvisibilityZone* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& entry : HidingPlaces::InvisibilityAreas().Objects) {
        InvisibilityZone* zone = entry.Get();
        if (zone == nullptr) {
            continue;
        }
        const float distance = Vector3::Distance(own, PlaceOf(*zone));
        // A place exactly SearchRadius away is already out of range.
        if (distance >= SearchRadius || FarFromZone(PlaceOf(*zone))) {
            continue;
        }
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = zone;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Just entered, or arrived: on to another place of the same cluster, when
// one is safe from the zone. The others are counted, then one is drawn.
void HideState::MoveOnWithinArea()
{
    const InvisibilityZone* here = invisibilityZone.Get();
    const auto* area = HidingPlaces::InvisibilityAreas().FindObjectArea(here);
    // With no known cluster, or a threatened place, the current choice is left alone.
    if (area == nullptr || FarFromZone(PlaceOf(*here))) {
        return;
    }
    const auto eligible = [&](const Engine::Ref<InvisibilityZone>& other) {
        return other.Get() != nullptr && other.Get() != here && !FarFromZone(PlaceOf(*other.Get()));
    };
    int others = 0;
    for (const auto& other : *area) {
        others += eligible(other) ? 1 : 0;
    }
    // Leaves before the draw, as there is nothing to draw from; the bot keeps its place.
    if (others == 0) {
        return;
    }
    int pick = Engine::Random::Shared().Range(0, others);
    for (const auto& other : *area) {
        // Only eligible entries lower pick, because the test before it short-circuits. With three
        // eligible and pick at 2, the first two bring it to 1 and 0, and the third is taken.
        if (eligible(other) && pick-- == 0) {
            invisibilityZone = other;
            return;
        }
    }
}

} // namespace Development::Bots
