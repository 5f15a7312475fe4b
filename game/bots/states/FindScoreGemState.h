#pragma once

#include "engine/core/Ref.h"
#include "game/bots/states/BotState.h"

namespace Development::Match {
class ScoreGemPickup;
}

namespace Development::Bots {

// Collects score gems: the nearest active one (inside the current zone in
// Battle Royale) that no other bot is heading for; wanders when there is
// none. An enemy within the reaction radius, with the weapon ready, sends the
// bot back to the chase. A stunned bot with its gem still there waits.
class FindScoreGemState : public BotState {
public:
    static constexpr float GemStopDistance = 0.1f;

    void Enter(BotController& controller) override;
    BotState* Step() override;
    std::string_view Name() const override { return "Development::Bots::FindScoreGemState"; }

    Match::ScoreGemPickup* SelectedGem() const { return selectedGem.Get(); }

private:
    Match::ScoreGemPickup* ClosestGem();
    bool IsTargetOfAnotherBot(const Match::ScoreGemPickup& gem);
    bool WeaponReady() const;

    Engine::Ref<Match::ScoreGemPickup> selectedGem;
};

} // namespace Development::Bots
