#pragma once

#include "engine/core/Ref.h"
#include "game/bots/states/BotState.h"

namespace Development::Bots {

// The moving machine's first state: chases the nearest visible enemy within
// the reaction radius (back inside first when the zone closes in on the bot);
// with none about it goes for an aid kit when hurt, else collects gems (a rat
// bot hides). A stunned bot at Middle or Middle2 turns to the gems, at Hard it
// hides; at Easy and Easy2 it keeps chasing.
class MiddleMovingState : public BotState {
public:
    void Enter(BotController& controller) override;
    BotState* Step() override;
    std::string_view Name() const override { return "Development::Bots::MiddleMovingState"; }

    Characters::Character* Target() const { return target.Get(); }

private:
    BotState* WhenStunned();
    BotState* WithoutEnemy();

    Engine::Ref<Characters::Character> target;
};

} // namespace Development::Bots
