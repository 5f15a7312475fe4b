/*
 * Measures how long a bot that should be walking stays within a small circle around an anchor,
 * which moves along whenever the bot leaves the circle or stops heading for a goal.
 */
#include "game/bots/BotStuckMeter.h"

namespace Development::Bots {

using Engine::Vector3;

void BotStuckMeter::Update(bool heading, const Vector3& position, float deltaTime)
{
    const Vector3 ground{position.x, 0.0f, position.z};
    if (!heading || !anchored || Vector3::Distance(ground, anchor) > StuckRadius) {
        anchor = ground;
        anchored = heading;
        idle = 0.0f;
        return;
    }
    // Read before idle grows, to recognise the frame that crosses the limit: idle going from 2.9
    // to 3.1 adds the whole 3.1 and one spell, and a further frame of 0.2 adds only 0.2.
    const bool wasStuck = IsStuck();
    idle += deltaTime;
    if (IsStuck()) {
        // The spell counts from its start.
        stuckSeconds += wasStuck ? deltaTime : idle;
        spells += wasStuck ? 0 : 1;
    }
}

} // namespace Development::Bots
