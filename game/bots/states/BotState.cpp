/*
 * Gives bot states their shared senses and movement. Entering a state must come first, because it
 * copies the bot, character, path, input and shooting control that the other methods use without
 * null checks. Movement ends in a walking vector written to the input, taken either from the
 * path's corners or from a strafe, while the destination is given to the path in a separate call.
 * The strafe, the wandering place and the last sighting are kept in the controller rather than
 * here, so entering another state does not clear them.
 */
#include "game/bots/states/BotState.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/BotPath.h"
#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/characters/MockShootController.h"
#include "game/characters/ShootController.h"
#include "game/match/AidKit.h"
#include "game/match/Room.h"
#include "game/match/Zone.h"
#include "game/match/ZoneManager.h"

#include <cmath>
#include <limits>

namespace Development::Bots {

using Characters::Character;
using Engine::Vector3;

namespace {

constexpr std::string_view EnemyTag = "Player";

// Everything but characters and projectiles stands in the way.
int ObstacleMask()
{
    // Starts with all layers and clears one bit per named layer; index 6, for example, clears the
    // bit worth 64. An unknown layer comes back as -1 and is skipped, since shifting by a negative
    // count is undefined.
    int mask = Engine::Physics::AllLayers;
    for (const std::string_view layer : {"Player", "Projectile"}) {
        const int index = Engine::LayerNames::IndexOr(layer, -1);
        if (index >= 0) {
            mask &= ~(1 << index);
        }
    }
    return mask;
}

float GroundDistance(const Vector3& a, const Vector3& b)
{
    // Height is dropped, so (0, 5, 0) and (3, 0, 4) are 5 apart.
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

} // namespace

void BotState::Enter(BotController& owner)
{
    controller = &owner;
    bot = owner.GetBot();
    character = bot != nullptr ? bot->GetCharacter() : nullptr;
    path = &owner.Path();
    inputController = owner.Input();
    shootController = owner.ShootControl();
    motionTarget.Reset();
}

Vector3 BotState::Position() const
{
    return character->GetTransform().GetPosition();
}

bool BotState::IsCharacterAlive(const Character* target)
{
    return target != nullptr && !target->IsDead;
}

bool BotState::IsStunned() const
{
    return character->IsStun;
}

// The shooting control's search sees only whom this character can see, so
// a bot never notices an enemy hidden in a bush.
Character* BotState::GetClosestEnemy(float inRadius) const
{
    const Characters::ShootController* shooting = bot->GetShootController();
    if (shooting == nullptr) {
        return nullptr;
    }
    BotController::Sighting& seen = controller->LastSighting();
    const uint64_t frame = Engine::Time::FrameCount();
    // The controller keeps one answer per bot, matched by frame and radius, so asking again with
    // the same radius in the same frame skips the search. A null answer is reused too, and a
    // different radius replaces the stored one.
    if (seen.Frame == frame && seen.Radius == inRadius) {
        return seen.Enemy;
    }
    // The limit is the largest float below the radius, which leaves out an enemy at exactly 10
    // units when the radius is 10. A negative radius becomes infinity, and 0 skips the search
    // because nothing can be closer than that.
    const float within = inRadius < 0.0f ? std::numeric_limits<float>::infinity() : std::nextafter(inRadius, 0.0f);
    seen = {frame, inRadius, inRadius == 0.0f ? nullptr : shooting->FindNearestEnemy(0.0f, within)};
    return seen.Enemy;
}

bool BotState::InBattleRoyale() const
{
    const Match::Room* room = Match::Room::Current();
    return room != nullptr && room->GetRoomMode() == Development::RoomMode::BattleRoyale;
}

bool BotState::FarFromZone(const Vector3& position) const
{
    const Match::ZoneManager* zones = bot->GetZoneManager();
    const Match::Zone* zone = zones != nullptr ? zones->GetCurrentZone() : nullptr;
    // The difference goes negative outside the circle, so one test covers both cases. With a
    // radius of 30, a point 26 from the middle has 4 left and a point 35 away has -5; both are
    // under the margin of 5.
    return zone != nullptr && zone->Radius() - GroundDistance(zone->Position(), position) < ZoneEdgeMargin;
}

bool BotState::IsZoneShrinking() const
{
    const Match::ZoneManager* zones = bot->GetZoneManager();
    const Match::Zone* zone = zones != nullptr ? zones->GetCurrentZone() : nullptr;
    return zone != nullptr && zone->IsShrinking();
}

bool BotState::InCurrentZone(const Vector3& position) const
{
    const Match::ZoneManager* zones = bot->GetZoneManager();
    return zones == nullptr || zones->InCurrentZone(position);
}

void BotState::SetTarget(const Vector3& target, float stopDistance)
{
    path->SetTarget(target, stopDistance);
}

bool BotState::IsObstacle(const Vector3& dir, float distance) const
{
    // Built at the first call and then shared by all states, so layer names must be in place
    // before any bot tests a line.
    static const int Obstacles = ObstacleMask();
    const Engine::Transform& body = character->GetTransform();
    const Vector3 middle = body.GetPosition() + Vector3::Up() * RayHeight;
    const Vector3 side = body.Right() * RaySideOffset;
    // One hit is enough: the rays run 0.5 apart, so something that blocks only one side of the
    // body still counts.
    return Engine::Physics::Raycast(middle + side, dir, distance, Obstacles, Engine::QueryTriggers::Ignore) ||
           Engine::Physics::Raycast(middle - side, dir, distance, Obstacles, Engine::QueryTriggers::Ignore);
}

void BotState::Move(Engine::SceneObject& target)
{
    const bool toEnemy = target.CompareTag(EnemyTag);
    shootController->SetIsAiming(toEnemy);
    // The remaining distance is trusted only for the object already being walked to. For a new
    // object, the short remainder of an earlier path could otherwise stop the bot at once.
    if (motionTarget.Get() == &target && path->RemainingDistance() <= ArrivedDistance) {
        inputController->MovingResultVector = Vector3::Zero();
        motionTarget.Reset();
        return;
    }
    motionTarget = &target;
    Move(target.GetTransform().GetPosition(), toEnemy);
}

// The position serves only to measure the distance to an enemy. The route itself comes from the
// path, so the target must be set there as well for the bot to head to it.
void BotState::Move(const Vector3& position, bool toEnemy)
{
    if (!path->HasPath()) {
        return; // no way there: keep walking as before
    }
    if (toEnemy) {
        const float distance = Vector3::Distance(Position(), position);
        if (!IsObstacle(character->GetTransform().Forward(), distance)) {
            Strafe(distance);
            return;
        }
    }
    FollowPath();
}

// A clear line to the enemy: dodge about while closing in or backing off.
void BotState::Strafe(float distance)
{
    BotController& c = *controller;
    // A strafe runs until its time is up, so its directions hold for several frames instead of
    // being drawn anew in each.
    if (!c.IsStrafing || c.strafeTime <= 0.0f) {
        StartStrafe(distance);
    }
    c.strafeTime -= Engine::Time::DeltaTime();
    inputController->MovingResultVector = c.StrafeDir();
}

// The strafe's point is not given to the path: the walking vector carries the
// strafe, and the chase sets the enemy as the destination again next frame.
void BotState::StartStrafe(float distance)
{
    BotController& c = *controller;
    const Engine::Transform& body = character->GetTransform();
    c.strafeTime = Engine::Random::Shared().Range(c.MinStrafeTime, c.MaxStrafeTime);
    // If the stopping distance were 8, an enemy at 10 would be approached straight ahead, one at 6
    // would be strafed sideways with a random step forward or back, and one at 3 sideways while
    // backing off.
    const bool far = distance > c.StoppingDistInFrontEnemy;
    c.HorStrafeDir = far ? Vector3::Zero() : GetRandomHorStrafe() * 2.0f;
    if (far) {
        c.VertStrafeDir = body.Forward();
    } else if (distance <= BackOffDistance) {
        c.VertStrafeDir = -body.Forward();
    } else {
        c.VertStrafeDir = GetRandomVertStrafe();
    }
    c.IsStrafing = true;
}

void BotState::FollowPath()
{
    // Clearing the flag makes the next clear line to an enemy start a fresh strafe rather than
    // resume the old one.
    controller->IsStrafing = false;
    const std::span<const Vector3> corners = path->Corners();
    // The first corner is where the path starts, so the second is the next bend to walk to. With
    // fewer than two corners the previous walking vector stays in force.
    if (corners.size() >= 2) {
        inputController->MovingResultVector = corners[1] - Position();
    }
}

Vector3 BotState::GetRandomHorStrafe() const
{
    return RandomStrafe(character->GetTransform().Right(), controller->HorStrafeDir);
}

Vector3 BotState::GetRandomVertStrafe() const
{
    return RandomStrafe(character->GetTransform().Forward(), controller->VertStrafeDir);
}

// Either way along `axis` at even odds, unless a wall stands close that way
// or it is the way already taken: then the other way.
Vector3 BotState::RandomStrafe(const Vector3& axis, const Vector3& current) const
{
    static const int Obstacles = ObstacleMask();
    // With axis (1, 0, 0), a draw of 0.3 gives the candidate (-1, 0, 0); a wall within 1.5 units
    // that way turns the result into (1, 0, 0).
    const float side = Engine::Random::Shared().Value() > 0.5f ? 1.0f : -1.0f;
    const Vector3 candidate = axis * side;
    const bool blocked = Engine::Physics::Raycast(character->GetTransform().GetPosition(), candidate, StrafeRayLength,
                                                  Obstacles, Engine::QueryTriggers::Ignore);
    return !blocked && candidate != current ? candidate : -candidate;
}

void BotState::FreeMove()
{
    const Match::ZoneManager* zones = bot->GetZoneManager();
    Vector3& place = controller->RandomPlace;
    const bool arrived = path->RemainingDistance() <= WanderArrivedDistance;
    // With a zone manager between two circles the place stays as it is.
    const bool choosing = zones == nullptr || zones->GetCurrentZone() != nullptr;
    // The zero vector marks that no place is chosen, so clearing it makes the next check draw a
    // new one in the same frame. This happens on arrival and also when the zone no longer covers
    // the place.
    if (choosing && (arrived || (zones != nullptr && !zones->InCurrentZone(place)))) {
        place = Vector3::Zero();
    }
    if (choosing && place == Vector3::Zero()) {
        ChooseWanderPlace();
    }
    // The path gets the place before the move, because the move reads its corners from the path.
    SetTarget(place, 0.0f);
    Move(place, false);
}

// Deathmatch draws whole numbers about the arena's middle, Battle Royale a
// point well inside the circle; a point off the mesh (inside a wall, in the
// water) moves onto the nearest walkable ground.
void BotState::ChooseWanderPlace()
{
    Engine::Random& random = Engine::Random::Shared();
    const Match::ZoneManager* zones = bot->GetZoneManager();
    Vector3 place;
    if (zones == nullptr) {
        place = {static_cast<float>(random.Range(-WanderHalfWidth, WanderHalfWidth)), 0.0f,
                 static_cast<float>(random.Range(-WanderHalfWidth, WanderHalfWidth))};
    } else {
        // This dereference relies on the caller, which comes here with a zone manager only while
        // it has a current zone.
        const Match::Zone& zone = *zones->GetCurrentZone();
        // A circle of radius 50 gives a point within 35 of its middle. The flat offset's y becomes
        // the world's z.
        const Engine::Vector2 offset = Match::ZoneManager::GetRandomPosInCircle(zone.Radius() * WanderZoneShare);
        place = zone.Position() + Vector3{offset.x, 0.0f, offset.y};
        place.y = 0.0f;
    }
    // If no walkable ground lies within the snap distance, the drawn point is kept as it is.
    if (const std::optional<Vector3> onMesh = Engine::NavMeshAgent::SamplePosition(place, WanderSnapDistance)) {
        place = {onMesh->x, 0.0f, onMesh->z};
    }
    controller->RandomPlace = place;
}

Match::AidKit* BotState::FindClosestHeal() const
{
    const bool zoneMatters = InBattleRoyale() && bot->FindZoneManager() != nullptr;
    const Vector3 own = Position();
    const float radius = bot->ReactionRadius();
    Match::AidKit* closest = nullptr;
    float closestDistance = 0.0f;
    for (Match::AidKit* kit : bot->AidKits()) {
        const Vector3 at = kit->GetTransform().GetPosition();
        const float distance = Vector3::Distance(own, at);
        // A kit at exactly the reaction radius still counts, as only a greater distance rules it
        // out.
        if (!kit->IsActive() || distance > radius || (zoneMatters && !InCurrentZone(at))) {
            continue;
        }
        // The null check comes first because the stored distance means nothing until one kit has
        // been taken. For kits at 7, 4 and 5 units, the second one wins.
        if (closest == nullptr || distance < closestDistance) {
            closest = kit;
            closestDistance = distance;
        }
    }
    return closest;
}

} // namespace Development::Bots
