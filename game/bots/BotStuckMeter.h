#pragma once

#include "engine/math/Vector3.h"

namespace Development::Bots {

// Counts the time a bot spends stuck: it heads for a goal that a whole path
// leads to, still some way off, yet has not got StuckRadius away from where it
// stood for longer than StuckAfter. Such a spell counts from its start once it
// has lasted that long. Strafing in a fight and waiting at a goal are no spells.
class BotStuckMeter {
public:
    static constexpr float StuckAfter = 3.0f;
    static constexpr float StuckRadius = 1.0f;

    // One frame: whether the bot is heading for a reachable goal, and where it stands.
    void Update(bool heading, const Engine::Vector3& position, float deltaTime);
    float StuckSeconds() const { return stuckSeconds; }
    int Spells() const { return spells; }
    bool IsStuck() const { return idle > StuckAfter; }

private:
    Engine::Vector3 anchor;
    float idle = 0.0f;
    float stuckSeconds = 0.0f;
    int spells = 0;
    bool anchored = false;
};

} // namespace Development::Bots
