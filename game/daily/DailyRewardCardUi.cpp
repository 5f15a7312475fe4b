/*
 * Fills one ladder card from a day number and its reward record. The texts and sprite names go
 * into members first and are then copied to whichever widgets exist, so the getters answer the
 * same with or without a screen.
 */
#include "game/daily/DailyRewardCardUi.h"

#include "game/daily/RewardCollectInfo.h"
#include "game/daily/RewardPresentation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Development::Daily {

void DailyRewardCardUi::SetDailyReward(int dayNumber, const RewardCollectInfo& rewardCollectInfo)
{
    day = dayNumber;
    dayLabel = "Day " + std::to_string(dayNumber);
    // A record without a reward is allowed: the day label still shows, and the amount and both
    // sprite names become empty.
    const Reward* reward = rewardCollectInfo.Reward.get();
    amountLabel = reward != nullptr ? RewardPresentation::AmountLine(*reward) : std::string();
    sprite = reward != nullptr ? RewardPresentation::Sprite(*reward) : std::string();
    coinSprite = reward != nullptr ? RewardPresentation::CoinSpriteOf(*reward) : std::string();
    ShowOnWidgets();
    SetCollectedState(rewardCollectInfo.Collected);
}

void DailyRewardCardUi::ShowOnWidgets()
{
    if (DayText) {
        DayText->Value = dayLabel;
    }
    if (AmountText) {
        AmountText->Value = amountLabel;
    }
    if (RewardImage) {
        RewardImage->SetSprite(sprite);
    }
    if (CoinImage) {
        CoinImage->SetSprite(coinSprite);
        // The coin's whole object follows the sprite name, so a card reused for a reward with a
        // coin shows it again.
        CoinImage->GetSceneObject()->SetActive(!coinSprite.empty());
    }
}

void DailyRewardCardUi::SetCollectedState(bool state)
{
    collected = state;
    if (CollectedMark) {
        CollectedMark->SetActive(state);
    }
}

void DailyRewardCardUi::SetOutlineVisibility(bool visibility)
{
    outlined = visibility;
    if (Outline) {
        Outline->SetActive(visibility);
    }
}

} // namespace Development::Daily
