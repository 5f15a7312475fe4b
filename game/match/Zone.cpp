/*
 * Hurts whoever stands beyond a circle on the ground, and moves that circle onto another. OnFrame
 * runs a tick timer while IsActive is set, and Tick damages the characters of the current room who
 * are outside. StartShrink launches a routine that each frame shifts the centre and sets a smaller
 * radius. The outside test and the painting read that same radius, so damage and picture stay
 * together.
 */
#include "game/match/Zone.h"

#include "engine/core/Time.h"
#include "engine/render/Decal.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"

#include <algorithm>
#include <cmath>

namespace Development::Match {

using Events::EventManager;

namespace {

// A ring `width` wide inside radius `outer`; a full disc when narrower than that.
void PaintRing(Engine::Decal* decal, float outer, float width)
{
    if (decal == nullptr) {
        return;
    }
    decal->Size = std::max(outer, 0.0f);
    // The decal takes its ring width as a share of the radius: outer 40 and width 0.6 give 0.015.
    // The test also keeps a radius of 0 out of the division.
    decal->Thickness = outer > width ? width / outer : 1.0f;
}

float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

void Zone::OnCreated()
{
    SetVisible(false);
    SetOutlineVisible(false);
}

void Zone::ResetForReuse()
{
    StopShrinking();
    IsActive = false;
    currentTickTimer = 0.0f;
    SetVisible(false);
    SetOutlineVisible(false);
}

void Zone::SetZoneSize(float newRadius)
{
    radius = newRadius;
    Paint();
}

void Zone::Paint() const
{
    PaintRing(Rim.Get(), radius, RimWidth);
    // The tint's inner edge falls on the rim: radius 40 gives outer 340 and width 300, leaving a
    // hole of 40.
    PaintRing(Outside.Get(), std::max(radius, 0.0f) + OutsideReach, OutsideReach);
    PaintRing(Outline.Get(), radius, OutlineWidth);
}

Engine::Vector3 Zone::Position() const
{
    Engine::Vector3 centre = GetTransform().GetPosition();
    centre.y = 0.0f;
    return centre;
}

bool Zone::IsOutside(const Engine::Vector3& position) const
{
    // At radius 40 a distance of 39.8 is outside and 39.5 is not; at radius 0 everyone is outside.
    return FlatDistance(position, GetTransform().GetPosition()) + RimAllowance > radius;
}

void Zone::SetVisible(bool visible)
{
    if (Engine::SceneObject* parts = Parent.Get()) {
        parts->SetActive(visible);
    }
}

void Zone::SetOutlineVisible(bool visible)
{
    if (Engine::Decal* outline = Outline.Get()) {
        outline->GetSceneObject()->SetActive(visible);
    }
}

void Zone::OnFrame()
{
    if (!IsActive) {
        return;
    }
    // The timer starts at 0, so a zone hurts on its first active frame.
    if (currentTickTimer <= 0.0f) {
        currentTickTimer = TickTime;
        Tick();
    }
    currentTickTimer -= Engine::Time::DeltaTime();
}

void Zone::Tick()
{
    const Room* room = Room::Current();
    if (room == nullptr) {
        return;
    }
    const auto& players = room->Players();
    // A death inside this loop may decide the match, which stops the zone:
    // nobody is hurt after that, the winner least of all.
    for (size_t i = 0; i < players.size() && IsActive; ++i) {
        Characters::Character* character = players[i].Get();
        if (character != nullptr && IsOutside(character->GetTransform().GetPosition())) {
            character->TakeDamage(*this);
        }
    }
}

Engine::RoutineHandle Zone::StartShrink(Zone& another, float speed)
{
    shrinkRoutine = StartRoutine(Shrink(&another, speed));
    return shrinkRoutine;
}

void Zone::StopShrinking()
{
    StopRoutine(shrinkRoutine);
    shrinkRoutine = {};
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    isShrinking = false;
}

// The centre slides in a straight line and arrives as the radius reaches the
// other's; the last frame may overshoot below it before the test ends the routine.
Engine::Routine Zone::Shrink(Engine::Ref<Zone> anotherZone, float speed)
{
    EventManager::OnZoneStartShrink.Raise(this);
    const Zone* target = anotherZone.Get();
    if (target == nullptr) {
        co_return;
    }
    const float r0 = radius;
    const Engine::Vector3 p0 = Position();
    const Engine::Vector3 p1 = target->Position();
    // Position() flattens the height to 0, so the real one is kept apart and put back on each
    // step.
    const float height = GetTransform().GetPosition().y;
    isShrinking = true;
    while ((target = anotherZone.Get()) != nullptr && radius > target->Radius()) {
        const float rt = target->Radius();
        // The share of the way, by radius: from 40 to 24, a radius of 32 gives 1 - 8 / 16 = 0.5,
        // so the centre is halfway.
        const float done = std::clamp(1.0f - std::max((radius - rt) / (r0 - rt), 0.0f), 0.0f, 1.0f);
        Engine::Vector3 centre = p0 + (p1 - p0) * done;
        centre.y = height;
        GetTransform().SetPosition(centre);
        SetZoneSize(radius - Engine::Time::DeltaTime() * speed);
        co_await Engine::WaitFrame{};
    }
    isShrinking = false;
}

} // namespace Development::Match
