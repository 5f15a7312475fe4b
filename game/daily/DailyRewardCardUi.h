#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Development::Daily {

struct RewardCollectInfo;

// One day's card of the daily ladder: "Day N", the reward's picture and
// amount line, a collected mark and the outline of the day to collect. It keeps
// what it shows, so the ladder can be read without a screen; the widgets are
// filled when the card has them.
class DailyRewardCardUi : public Engine::ComponentOf<DailyRewardCardUi> {
public:
    Engine::Ref<Engine::Text> DayText;
    Engine::Ref<Engine::Text> AmountText;
    Engine::Ref<Engine::Image> RewardImage;
    Engine::Ref<Engine::Image> CoinImage;
    Engine::Ref<Engine::SceneObject> CollectedMark;
    Engine::Ref<Engine::SceneObject> Outline;

    template <class F>
    static void Fields(F& f)
    {
        f("DayText", &DailyRewardCardUi::DayText);
        f("AmountText", &DailyRewardCardUi::AmountText);
        f("RewardImage", &DailyRewardCardUi::RewardImage);
        f("CoinImage", &DailyRewardCardUi::CoinImage);
        f("CollectedMark", &DailyRewardCardUi::CollectedMark);
        f("Outline", &DailyRewardCardUi::Outline);
    }

    void SetDailyReward(int day, const RewardCollectInfo& rewardCollectInfo);
    void SetCollectedState(bool collected);
    void SetOutlineVisibility(bool visibility);

    int Day() const { return day; }
    const std::string& DayLabel() const { return dayLabel; }
    const std::string& AmountLabel() const { return amountLabel; }
    const std::string& Sprite() const { return sprite; }
    const std::string& CoinSprite() const { return coinSprite; }
    bool IsCollected() const { return collected; }
    bool IsOutlined() const { return outlined; }

private:
    void ShowOnWidgets();

    int day = 0;
    std::string dayLabel;
    std::string amountLabel;
    std::string sprite;
    std::string coinSprite;
    bool collected = false;
    bool outlined = false;
};

} // namespace Development::Daily
