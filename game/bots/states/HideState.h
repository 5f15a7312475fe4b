#pragma once

#include "engine/core/Ref.h"
#include "game/bots/states/BotState.h"

namespace Development::Environment {
class InvisibilityZone;
}

namespace Development::Bots {

// Hides in the bushes: walks to the nearest hiding place within SearchRadius
// that the zone is not about to take, then from bush to bush within the same
// cluster, until an enemy comes within the reaction radius. A stunned bot
// stays where it is; with no hiding place near it wanders.
class HideState : public BotState {
public:
    static constexpr float SearchRadius = 14.0f;

    void Enter(BotController& controller) override;
    BotState* Step() override;
    std::string_view Name() const override { return "Development::Bots::HideState"; }

    Environment::InvisibilityZone* HidingPlace() const { return invisibilityZone.Get(); }

private:
    Environment::InvisibilityZone* NearestHidingPlace() const;
    void MoveOnWithinArea();

    Engine::Ref<Environment::InvisibilityZone> invisibilityZone;
};

} // namespace Development::Bots
