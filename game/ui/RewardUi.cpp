/*
 * Shows the reward manager's last payment as climbing texts and a moving level bar. Leaving a
 * match restarts countUp, each frame steps it while it is counting, and Show then copies its
 * current values to the widgets. MultiplyExpAndCoins has the manager pay more first and counts up
 * the extra only if that succeeded.
 */
#include "game/ui/RewardUi.h"

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/RewardManager.h"
#include "game/shell/EventManager.h"
#include "game/ui/UiText.h"

#include <cstdlib>

namespace Development::Ui {

using Events::EventManager;
using Profile::PlayerProfile;
using Profile::RewardManager;

// It subscribes after the reward manager, which lives from the menu on, so it
// hears a match left once the match has been paid.
void RewardUi::OnCreated()
{
    EventManager::OnMatchLeft.Add(this, &RewardUi::OnMatchLeft);
    listening = true;
}

void RewardUi::OnDestroyed()
{
    if (listening) {
        EventManager::OnMatchLeft.Remove(this, &RewardUi::OnMatchLeft);
        listening = false;
    }
}

void RewardUi::OnMatchLeft(Match::Room* /*room*/, const std::string& /*leaveType*/)
{
    UpdateReward();
}

void RewardUi::UpdateReward()
{
    const RewardManager* manager = RewardManager::Instance();
    const PlayerProfile* profile = PlayerProfile::Instance();
    // Drops what an earlier count still had to show. A missing manager counts up an empty reward,
    // a missing profile stands at 0 experience.
    countUp = {};
    countUp.Start(manager != nullptr ? manager->LastReward() : Profile::RewardAmount{},
                  profile != nullptr ? profile->PlayerExp() : 0);
    Show();
}

bool RewardUi::MultiplyExpAndCoins(int multiplier)
{
    RewardManager* manager = RewardManager::Instance();
    const PlayerProfile* profile = PlayerProfile::Instance();
    if (manager == nullptr || profile == nullptr) {
        return false;
    }
    // Copied before the manager multiplies, so the extra is worked out from the amount before it.
    const Profile::RewardAmount reward = manager->LastReward();
    if (!manager->MultiplyLastReward(multiplier)) {
        return false;
    }
    // Only the part on top is counted: 30 coins with a multiplier of 3 give 30 * (3 - 1) = 60
    // more.
    countUp.Start({reward.Coins * (multiplier - 1), reward.Exp * (multiplier - 1)}, profile->PlayerExp());
    Show();
    return true;
}

void RewardUi::OnFrame()
{
    if (countUp.IsCounting()) {
        countUp.Step(Engine::Time::DeltaTime());
        Show();
    }
}

void RewardUi::OnDisabled()
{
    countUp.Finish();
}

void RewardUi::Show()
{
    UiText::Format(SoftCoinText.Get(), "+{}", countUp.ShownCoins());
    UiText::Format(LevelText.Get(), "+{}", std::abs(countUp.ShownExp()));
    const int level = countUp.BarLevel();
    UiText::Format(ProfileLevelText.Get(), "LEVEL {}", level);
    if (Engine::Slider* bar = ProfileLevelSlider.Get()) {
        // Both ends follow the shown experience, so the bar takes the next level's range as the
        // count passes a goal.
        bar->MinValue = static_cast<float>(PlayerProfile::GetPrevGoal(countUp.BarExp()));
        bar->MaxValue = static_cast<float>(PlayerProfile::GetNextGoal(countUp.BarExp()));
        bar->SetValueWithoutNotify(static_cast<float>(countUp.BarExp()));
    }
}

} // namespace Development::Ui
