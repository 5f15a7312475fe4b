#pragma once

#include "engine/core/Ref.h"
#include "game/bots/states/BotState.h"

namespace Development::Bots {

// The attack machine's only state: fires at the nearest visible enemy within
// the reaction radius once the reaction delay for that target has run out,
// whenever the weapon is ready, the line is clear, the enemy is in range and
// the bot looks at it. Only a change of target restarts the delay; a stunned
// bot holds its fire.
class AttackState : public BotState {
public:
    // Facing the enemy: within about 18 degrees.
    static constexpr float LookingAtCosine = -0.95f;

    void Enter(BotController& controller) override;
    BotState* Step() override;
    std::string_view Name() const override { return "Development::Bots::AttackState"; }

    Characters::Character* SelectedEnemy() const { return selectedEnemy.Get(); }
    float AttackDelayLeft() const { return currAttackDelay; }

private:
    bool MayFireAt(const Characters::Character& enemy) const;

    Engine::Ref<Characters::Character> selectedEnemy;
    float currAttackDelay = 0.0f;
};

} // namespace Development::Bots
