#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/daily/DailyRewardCardUi.h"
#include "game/daily/RewardCollectInfo.h"
#include "game/daily/RewardReceivedUi.h"

#include <vector>

namespace Development::Daily {

class RewardStorage;

// The daily ladder in the menu. The first menu visit of a calendar day that
// lasts ShowDelay seconds offers the ladder (otherwise the in-app offer shows);
// collecting pays the first uncollected day, marks it and, after the last
// day, starts a fresh ladder. Closing without collecting keeps the day for
// the next offer. Every widget is optional, so the ladder also runs headless.
class DailyRewardUi : public Engine::ComponentOf<DailyRewardUi> {
public:
    static constexpr float ShowDelay = 2.5f;

    Engine::Ref<Engine::SceneObject> LadderPanel;
    Engine::Ref<Engine::SceneObject> InAppOfferPanel;
    // Cards are clones of CardTemplate under CardsRoot (bare cards under this
    // object without them).
    Engine::Ref<Engine::SceneObject> CardsRoot;
    Engine::Ref<Engine::SceneObject> CardTemplate;
    Engine::Ref<Engine::Button> CollectButton;
    Engine::Ref<Engine::Button> WatchAdsButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<RewardReceivedUi> RewardReceived;

    template <class F>
    static void Fields(F& f)
    {
        f("LadderPanel", &DailyRewardUi::LadderPanel);
        f("InAppOfferPanel", &DailyRewardUi::InAppOfferPanel);
        f("CardsRoot", &DailyRewardUi::CardsRoot);
        f("CardTemplate", &DailyRewardUi::CardTemplate);
        f("CollectButton", &DailyRewardUi::CollectButton);
        f("WatchAdsButton", &DailyRewardUi::WatchAdsButton);
        f("CloseButton", &DailyRewardUi::CloseButton);
        f("RewardReceived", &DailyRewardUi::RewardReceived);
    }

    // One card per ladder day, in order, the current day's outlined.
    void UpdateRewards();
    void UpdateCurrRewardCard();
    // The first uncollected day, -1 when every day is collected.
    int GetCurrDay();
    // Shows, pays and records the current day; after the last day a fresh
    // ladder follows.
    void ApplyCurrentDayReward();
    void OnCollectButtonClicked();
    void OnCloseButtonClicked();

    bool IsLadderShown() const { return ladderShown; }
    bool IsCollectedToday() const { return collected; }
    const std::vector<Engine::Ref<DailyRewardCardUi>>& Cards() const { return cards; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    Engine::Routine ShowWhenDue();
    bool IsDue() const;
    void ShowLadder();
    void ShowInAppOffer();
    void ClearCards();
    DailyRewardCardUi& MakeCard();
    static RewardStorage* Storage();
    static void SetActive(const Engine::Ref<Engine::SceneObject>& panel, bool active);

    std::vector<Engine::Ref<DailyRewardCardUi>> cards;
    bool ladderShown = false;
    bool collected = false;
};

} // namespace Development::Daily
