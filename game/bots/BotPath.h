#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <span>

namespace Engine {
class NavMeshAgent;
class Runtime;
} // namespace Engine

namespace Development::Bots {

// A bot's way over the navigation mesh. The states ask for a destination
// every frame; the path is planned again only when the destination has moved
// by more than ReplanDistance since the last plan, or the path was lost, and
// only in the bot's turn: bots take turns over Period frames, and at most
// MostPlansPerFrame plans are made in one frame by all the bots of a runtime,
// so a crowd never plans at once. A bot without any path plans at the first
// frame with room for it.
class BotPath {
public:
    static constexpr float ReplanDistance = 1.0f;
    static constexpr int Period = 4;
    static constexpr int MostPlansPerFrame = 6;
    // A destination that had no path is asked again after this long.
    static constexpr float RetryAfter = 0.5f;

    void Attach(Engine::NavMeshAgent* agent);
    void SetTarget(const Engine::Vector3& target, float stopDistance);
    // Plans a destination still waiting for the bot's turn (every frame).
    void Update();
    // Forgets the destination (the next one is planned at once).
    void Reset();

    bool HasPath() const;
    // Along the path planned for the wanted destination; while that plan waits
    // for the bot's turn, the straight distance to it.
    float RemainingDistance() const;
    std::span<const Engine::Vector3> Corners() const;
    // A whole path leads to the wanted destination.
    bool IsReachable() const;
    bool HasDestination() const { return hasWanted; }
    Engine::Vector3 Destination() const { return wanted; }
    // The plans this bot has made, and those made by every bot of the runtime.
    uint64_t PlansMade() const { return plansMade; }
    static uint64_t PlansMadeIn(Engine::Runtime& runtime);

private:
    bool IsPlannedForWanted() const;
    void TryPlan(Engine::NavMeshAgent& navigation);
    bool TakeTurn(Engine::Runtime& runtime, bool urgent);

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Vector3 wanted;
    Engine::Vector3 plannedFor;
    float lastAttempt = -1.0e9f;
    uint64_t plansMade = 0;
    int slot = -1;
    bool hasWanted = false;
    bool planned = false;
};

} // namespace Development::Bots
