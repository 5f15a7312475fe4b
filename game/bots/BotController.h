#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/bots/BotPath.h"
#include "game/bots/BotStuckMeter.h"
#include "game/bots/states/AttackState.h"
#include "game/bots/states/FindHealState.h"
#include "game/bots/states/FindScoreGemState.h"
#include "game/bots/states/HideState.h"
#include "game/bots/states/MiddleMovingState.h"

#include <cstdint>
#include <string_view>

namespace Development::Characters {
class MockInputController;
class MockShootController;
} // namespace Development::Characters

namespace Development::Bots {

class Bot;

// Runs a bot's two machines side by side every frame: the attack machine
// (always AttackState) and the moving machine (from MiddleMovingState). A
// state's step returns the next state or null; the next one is entered afresh.
// Strafe timing and the wandering place live here and outlast the switches.
class BotController : public Engine::ComponentOf<BotController> {
public:
    static constexpr float DefaultStoppingDistInFrontEnemy = 6.0f;
    static constexpr float DefaultMaxStrafeTime = 0.85f;
    static constexpr float DefaultMinStrafeTime = 0.4f;

    std::string_view MovingStateStr;
    BotState* MovingState = nullptr;
    std::string_view AttackStateStr;
    BotState* AttackState = nullptr;
    // The input's walking vector at the start of the frame.
    Engine::Vector3 MoveDirection;
    float MaxStrafeTime = 0.0f;
    float MinStrafeTime = 0.0f;
    bool IsStrafing = false;
    // Seconds left of the running strafe.
    float strafeTime = 0.0f;
    Engine::Vector3 HorStrafeDir;
    Engine::Vector3 VertStrafeDir;
    // Where the bot wanders; zero: choose a new place.
    Engine::Vector3 RandomPlace;
    float StoppingDistInFrontEnemy = 0.0f;

    Engine::Vector3 StrafeDir() const { return HorStrafeDir + VertStrafeDir; }
    // The gem the bot is heading for, so that others leave it alone; null
    // unless it is collecting gems.
    Engine::SceneObject* GetTarget() const;

    // Starts the machines: at the first frame those the game manager allows;
    // a tool or a test may start them later on a bot whose machines are off.
    void Begin(bool moving, bool attacking);

    // The bot's own object of state type S (entered afresh on a switch).
    template <class S>
    S& Fresh();

    Bot* GetBot() const;
    Characters::MockInputController* Input() const;
    Characters::MockShootController* ShootControl() const;
    BotPath& Path() { return path; }
    const BotStuckMeter& Stuck() const { return stuck; }

    // The nearest enemy in sight within a radius, as last looked up: both
    // machines ask the same question each frame, and the answer cannot change
    // between their steps, so it is looked up once.
    struct Sighting {
        uint64_t Frame = UINT64_MAX;
        float Radius = 0.0f;
        Characters::Character* Enemy = nullptr;
    };
    Sighting& LastSighting() { return sighting; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Switch(BotState*& current, std::string_view& name, BotState* next);
    bool IsHeadingForGoal() const;

    Engine::Ref<Bot> bot;
    BotPath path;
    BotStuckMeter stuck;
    Sighting sighting;
    Bots::AttackState attack;
    MiddleMovingState middle;
    FindHealState heal;
    FindScoreGemState gems;
    HideState hide;
};

template <>
inline Bots::AttackState& BotController::Fresh<Bots::AttackState>()
{
    return attack;
}
template <>
inline MiddleMovingState& BotController::Fresh<MiddleMovingState>()
{
    return middle;
}
template <>
inline FindHealState& BotController::Fresh<FindHealState>()
{
    return heal;
}
template <>
inline FindScoreGemState& BotController::Fresh<FindScoreGemState>()
{
    return gems;
}
template <>
inline HideState& BotController::Fresh<HideState>()
{
    return hide;
}

} // namespace Development::Bots
