/*
 * Turns the destinations that states ask for into a limited number of path plans on the navigation
 * agent. SetTarget and Update both end in TryPlan, which first decides whether a plan is needed
 * and then asks TakeTurn for permission. The frame's budget and the turn slots are shared by the
 * bots of a runtime through its PlanTurns state. A refused plan is not queued: the wanted
 * destination stays stored and Update tries again.
 */
#include "game/bots/BotPath.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Development::Bots {

using Engine::Vector3;

namespace {

// The plans made in a runtime this frame, and the turns handed out.
struct PlanTurns {
    uint64_t Frame = ~0ull;
    int PlansThisFrame = 0;
    int NextSlot = 0;
    uint64_t PlansMade = 0;
};

// Height is left out, so a goal that only moves up or down causes no new plan.
float GroundDistance(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

} // namespace

void BotPath::Attach(Engine::NavMeshAgent* navMeshAgent)
{
    agent = navMeshAgent;
    Reset();
}

void BotPath::Reset()
{
    // With planned off, TryPlan skips both of its early returns for the next destination. The
    // agent's current path and the bot's slot are left alone.
    hasWanted = false;
    planned = false;
    lastAttempt = -1.0e9f;
}

uint64_t BotPath::PlansMadeIn(Engine::Runtime& runtime)
{
    return runtime.State<PlanTurns>().PlansMade;
}

bool BotPath::IsPlannedForWanted() const
{
    return planned && GroundDistance(wanted, plannedFor) <= ReplanDistance;
}

void BotPath::SetTarget(const Vector3& target, float stopDistance)
{
    Engine::NavMeshAgent* navigation = agent.Get();
    if (navigation == nullptr) {
        return;
    }
    // Applied on every call, even when the path itself is kept.
    navigation->StoppingDistance = stopDistance;
    wanted = target;
    hasWanted = true;
    TryPlan(*navigation);
}

void BotPath::Update()
{
    if (Engine::NavMeshAgent* navigation = agent.Get(); navigation != nullptr && hasWanted) {
        TryPlan(*navigation);
    }
}

void BotPath::TryPlan(Engine::NavMeshAgent& navigation)
{
    const bool lost = !navigation.HasPath();
    if (IsPlannedForWanted() && !lost) {
        return;
    }
    const float now = Engine::Time::SinceStart();
    // Reached only when the path is lost. A goal that has moved beyond ReplanDistance does not
    // wait for RetryAfter.
    if (IsPlannedForWanted() && now - lastAttempt < RetryAfter) {
        return; // no path led there a moment ago
    }
    if (!TakeTurn(navigation.GetRuntime(), lost)) {
        return;
    }
    navigation.SetDestination(wanted);
    plannedFor = wanted;
    planned = true;
    // Recorded only for plans really made, so a refused turn does not start the retry wait.
    lastAttempt = now;
    ++plansMade;
}

bool BotPath::TakeTurn(Engine::Runtime& runtime, bool urgent)
{
    PlanTurns& turns = runtime.State<PlanTurns>();
    const uint64_t frame = runtime.GetClock().FrameCount;
    // The first request in a new frame clears the count for all bots.
    if (turns.Frame != frame) {
        turns.Frame = frame;
        turns.PlansThisFrame = 0;
    }
    // Slots go round in order of first request: 0, 1, 2, 3, then 0 again. A bot keeps its slot for
    // good.
    if (slot < 0) {
        slot = turns.NextSlot++ % Period;
    }
    // Urgency skips the wait for the slot but not the cap. A bot with slot 2 that still has a path
    // plans in frames 2, 6, 10; one without a path may plan in any frame that has had fewer than
    // six plans.
    if (turns.PlansThisFrame >= MostPlansPerFrame || (!urgent && static_cast<int>(frame % Period) != slot)) {
        return false;
    }
    ++turns.PlansThisFrame;
    ++turns.PlansMade;
    return true;
}

bool BotPath::HasPath() const
{
    const Engine::NavMeshAgent* navigation = agent.Get();
    return navigation != nullptr && navigation->HasPath();
}

float BotPath::RemainingDistance() const
{
    const Engine::NavMeshAgent* navigation = agent.Get();
    if (navigation == nullptr) {
        return 0.0f;
    }
    // The agent's own figure would still measure the way to the old goal, and a bot close to that
    // one would seem to have arrived.
    if (hasWanted && !IsPlannedForWanted()) {
        return GroundDistance(navigation->GetTransform().GetPosition(), wanted);
    }
    return navigation->RemainingDistance();
}

std::span<const Vector3> BotPath::Corners() const
{
    const Engine::NavMeshAgent* navigation = agent.Get();
    return navigation != nullptr ? navigation->PathCorners() : std::span<const Vector3>{};
}

bool BotPath::IsReachable() const
{
    const Engine::NavMeshAgent* navigation = agent.Get();
    // An incomplete path ends short of the goal, so having a path is not enough.
    return navigation != nullptr && IsPlannedForWanted() && navigation->HasPath() &&
           navigation->PathStatus() == Engine::NavPathStatus::Complete;
}

} // namespace Development::Bots
