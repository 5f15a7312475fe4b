#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/profile/RewardCountUp.h"

#include <string>

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// What the match paid, on the statistics panel: the coins and experience
// count up to the amounts in about a second while the profile's level bar
// climbs with them. The count-up is a display: the profile already holds the
// payment and is never changed by it.
class RewardUi : public Engine::ComponentOf<RewardUi> {
public:
    Engine::Ref<Engine::Text> SoftCoinText;
    Engine::Ref<Engine::Text> LevelText;
    // The profile's level and its bar, as they climb.
    Engine::Ref<Engine::Text> ProfileLevelText;
    Engine::Ref<Engine::Slider> ProfileLevelSlider;

    template <class F>
    static void Fields(F& f)
    {
        f("SoftCoinText", &RewardUi::SoftCoinText);
        f("LevelText", &RewardUi::LevelText);
        f("ProfileLevelText", &RewardUi::ProfileLevelText);
        f("ProfileLevelSlider", &RewardUi::ProfileLevelSlider);
    }

    // Counts the last payment up (nothing for a match left during its countdown).
    void UpdateReward();
    // The watched-advertisement offer: pays (multiplier − 1) times the reward
    // again and counts the extra up. False when it was not paid.
    bool MultiplyExpAndCoins(int multiplier);
    bool IsCounting() const { return countUp.IsCounting(); }

    // Hub listener.
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Show();

    Profile::RewardCountUp countUp;
    bool listening = false;
};

} // namespace Development::Ui
