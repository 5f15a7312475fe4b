#pragma once

#include "engine/core/Ref.h"
#include "game/bots/states/BotState.h"

namespace Development::Bots {

// Walks to the nearest aid kit within the reaction radius (in Battle Royale
// only kits inside the current zone) until the bot is at full health; with no
// kit left to take it goes collecting gems.
class FindHealState : public BotState {
public:
    static constexpr float KitStopDistance = 0.1f;

    void Enter(BotController& controller) override;
    BotState* Step() override;
    std::string_view Name() const override { return "Development::Bots::FindHealState"; }

    Match::AidKit* SelectedHeal() const;

private:
    Engine::Ref<Engine::SceneObject> selectedHeal;
};

} // namespace Development::Bots
