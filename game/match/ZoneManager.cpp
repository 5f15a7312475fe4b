/*
 * Drives the safe circle through its stages. ZoneProcess makes the first circle, then on each pass
 * waits, places the next circle inside the current one, shows its outline, waits again, has the
 * current circle shrink onto it and swaps the two. The circle swapped out becomes the spare that
 * GenerateZone takes before it copies the template, so two zone objects serve a whole run.
 * StopZoneGeneration may cut in during a wait, so it halts the circle and the process separately.
 */
#include "game/match/ZoneManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "game/match/ArenaPlaces.h"
#include "game/match/Zone.h"
#include "game/match/repositories/ZoneRepository.h"

#include <cmath>

namespace Development::Match {

using Repositories::ZoneRepository;

void ZoneManager::OnFirstFrame()
{
    TakeRepositoryValues();
}

void ZoneManager::TakeRepositoryValues()
{
    const ZoneRepository* repository = ZoneRepository::Instance();
    if (repository == nullptr) {
        return; // the template's own values stand
    }
    if (repository->ZoneShrinkSpeed() > 0.0f) {
        ZoneShrinkSpeed = repository->ZoneShrinkSpeed();
    } else {
        // A circle that never shrinks would never end the match.
        Engine::Log::Warning(Engine::Format("The zone's shrink speed {} is not positive: the zone shrinks at {}",
                                            repository->ZoneShrinkSpeed(), ZoneShrinkSpeed));
    }
    NumberOfZones = repository->NumberOfZones();
    TimeForZoneStartsToShrink = repository->TimeForZoneStartsToShrink();
    TimeForNextZoneGeneration = repository->TimeForNextZoneGeneration();
    // Damage and tick time are copied into a circle when it is generated, so a later change
    // reaches only circles made after it.
    ZoneDamage = repository->ZoneDamage();
    ZoneTickTime = repository->ZoneTickTime();
}

void ZoneManager::StartZoneGeneration()
{
    started = true;
    running = true;
    zoneGenerationProcess = StartRoutine(ZoneProcess());
}

void ZoneManager::StopZoneGeneration()
{
    if (!started) {
        return;
    }
    if (Zone* zone = currentZone.Get()) {
        zone->IsActive = false;
        // The shrink is a routine the zone started itself, so it is stopped through the zone and
        // not with ZoneProcess.
        zone->StopShrinking();
    }
    StopRoutine(zoneGenerationProcess);
    running = false;
}

Zone* ZoneManager::GenerateZone(const Engine::Vector3& position, float radius, int damage, float tickTime)
{
    const Engine::SceneObject* original = ZoneTemplate.Get();
    if (original == nullptr) {
        Engine::Log::Error("ZoneManager has no zone template");
        return nullptr;
    }
    const Engine::Vector3 at = position + Engine::Vector3{0.0f, Height, 0.0f};
    Zone* zone = ReuseSpareZone(at, original->GetTransform().GetRotation());
    if (zone == nullptr) {
        zone = Engine::Instantiate(*original, at, original->GetTransform().GetRotation()).GetComponent<Zone>();
    }
    zone->SetBaseDamage(damage);
    zone->SetZoneSize(radius);
    zone->TickTime = tickTime;
    return zone;
}

Zone* ZoneManager::GenerateZoneInsideAnother(const Zone& anotherZone, float radius, int damage, float tickTime)
{
    Zone* zone = GenerateZone(Engine::Vector3::Zero(), radius, damage, tickTime);
    if (zone == nullptr) {
        return nullptr;
    }
    // Touching the rim from inside is allowed.
    Engine::Vector2 offset;
    // The whole new circle must fit: from radius 40 to 24 its centre may lie up to 16 away, which
    // about one draw in six meets (0.4 squared is 0.16). A radius of 0 fits at the first draw.
    for (int draw = 0; draw < MostPlacementDraws; ++draw) {
        offset = GetRandomPosInCircle(anotherZone.Radius());
        if (std::hypot(offset.x, offset.y) + radius <= anotherZone.Radius()) {
            break;
        }
        // Cleared after a failed draw, so running out of draws leaves the circles concentric.
        offset = Engine::Vector2::Zero();
    }
    // Position() reports height 0, so Height is added once and does not pile up from circle to
    // circle.
    const Engine::Vector3 centre = anotherZone.Position() + Engine::Vector3{offset.x, Height, offset.y};
    zone->GetTransform().SetPosition(centre);
    return zone;
}

// A drawn value of 0.25 gives half the radius, and the disc within that holds a quarter of the
// area.
Engine::Vector2 ZoneManager::GetRandomPosInCircle(float radius)
{
    Engine::Random& random = Engine::Random::Shared();
    // The square root spreads the points evenly over the disc's area.
    const float distance = std::sqrt(random.Value()) * radius;
    const float angle = random.Range(0.0f, 2.0f * Engine::Mathf::Pi);
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

// Back as it was made: hidden, still, not hurting anyone.
Zone* ZoneManager::ReuseSpareZone(const Engine::Vector3& position, const Engine::Quaternion& rotation)
{
    Zone* zone = spareZone.Get();
    if (zone == nullptr) {
        return nullptr;
    }
    spareZone.Reset();
    zone->GetTransform().SetPositionAndRotation(position, rotation);
    // SetCurrentZone switched the whole object off, while ResetForReuse hides only the parts and
    // the outline.
    zone->GetSceneObject()->SetActive(true);
    zone->ResetForReuse();
    return zone;
}

void ZoneManager::SetCurrentZone(Zone* zone)
{
    Zone* previous = currentZone.Get();
    // Passing the zone that is already current must not hide it and put it up for reuse.
    if (previous != nullptr && previous != zone) {
        previous->StopShrinking();
        previous->IsActive = false;
        previous->GetSceneObject()->SetActive(false);
        spareZone = previous;
    }
    currentZone = zone;
    if (zone != nullptr) {
        zone->IsActive = true;
        zone->SetVisible(true);
        zone->SetOutlineVisible(false);
    }
}

bool ZoneManager::InCurrentZone(const Engine::Vector3& position) const
{
    const Zone* zone = currentZone.Get();
    if (zone == nullptr) {
        return true;
    }
    // A shrinking radius of 30 counts as 28. The distance runs from the centre at height 0 and
    // includes the position's own height, unlike Zone::IsOutside.
    const float radius = zone->IsShrinking() ? zone->Radius() - ShrinkingMargin : zone->Radius();
    return Engine::Vector3::Distance(zone->Position(), position) <= radius;
}

Zone* ZoneManager::GenerateFirstZone()
{
    const std::optional<ArenaZone> marked = ArenaPlaces::FirstZoneCircle(Engine::Runtime::Current());
    const Engine::Vector3 centre = marked ? marked->Center : Engine::Vector3::Zero();
    return GenerateZone(centre, marked ? marked->Radius : FirstZoneRadius, ZoneDamage, ZoneTickTime);
}

Engine::Routine ZoneManager::ZoneProcess()
{
    SetCurrentZone(GenerateFirstZone());
    stage = 1;
    // Ends at once when no first circle could be made.
    for (int i = 0; currentZone; ++i) {
        co_await Engine::WaitSeconds{TimeForNextZoneGeneration};
        // With 4 zones and a first radius of 40 the passes make 24, 14.4, 8.64, 5.184 and then 0,
        // and the last one leaves stage at 6.
        const bool last = i >= NumberOfZones;
        Zone* current = currentZone.Get();
        nextZone = GenerateZoneInsideAnother(*current, last ? 0.0f : NextZoneShare * current->Radius(), ZoneDamage,
                                             ZoneTickTime);
        if (!nextZone) {
            break;
        }
        nextZone->SetOutlineVisible(true);
        co_await Engine::WaitSeconds{TimeForZoneStartsToShrink};
        const Engine::RoutineHandle shrinking = currentZone->StartShrink(*nextZone.Get(), ZoneShrinkSpeed);
        co_await Engine::WaitRoutine{shrinking};
        SetCurrentZone(nextZone.Get());
        nextZone.Reset();
        ++stage;
        if (last) {
            break; // the radius-0 circle stays current: nowhere is safe
        }
    }
    running = false;
}

} // namespace Development::Match
