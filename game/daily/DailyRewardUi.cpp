/*
 * Chooses between the daily ladder and the in-app offer shortly after the first frame, and runs
 * the ladder until it is closed. ShowLadder stamps the time, builds the cards and opens the panel.
 * A collect click leads to ApplyCurrentDayReward, which records, pays, saves and rebuilds the
 * cards. The progress itself lives in the profile's reward storage and is asked for anew at each
 * step; the cards only picture it.
 */
#include "game/daily/DailyRewardUi.h"

#include "game/daily/DailyRewardRepository.h"
#include "game/daily/RewardPresentation.h"
#include "game/daily/RewardReceivedUi.h"
#include "game/daily/RewardStorage.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "game/profile/PlayerProfile.h"

namespace Development::Daily {

RewardStorage* DailyRewardUi::Storage()
{
    // Looked up at each use and null without a profile; callers then show no cards and pay
    // nothing.
    Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    return profile != nullptr ? profile->GetRewardStorage() : nullptr;
}

void DailyRewardUi::SetActive(const Engine::Ref<Engine::SceneObject>& panel, bool active)
{
    if (panel) {
        panel->SetActive(active);
    }
}

void DailyRewardUi::OnCreated()
{
    if (CollectButton) {
        CollectButton->OnClick.Add(this, &DailyRewardUi::OnCollectButtonClicked);
    }
    if (CloseButton) {
        CloseButton->OnClick.Add(this, &DailyRewardUi::OnCloseButtonClicked);
    }
}

void DailyRewardUi::OnDestroyed()
{
    // Mirrors OnCreated pair by pair: a handler added there needs its removal here.
    if (CollectButton) {
        CollectButton->OnClick.Remove(this, &DailyRewardUi::OnCollectButtonClicked);
    }
    if (CloseButton) {
        CloseButton->OnClick.Remove(this, &DailyRewardUi::OnCloseButtonClicked);
    }
}

void DailyRewardUi::OnFirstFrame()
{
    StartRoutine(ShowWhenDue());
}

Engine::Routine DailyRewardUi::ShowWhenDue()
{
    co_await Engine::WaitSeconds{ShowDelay};
    // Asked after the wait, so a menu left earlier does not use up the day's offer.
    if (IsDue()) {
        ShowLadder();
    } else {
        ShowInAppOffer();
    }
}

bool DailyRewardUi::IsDue() const
{
    const Engine::DateTime now = Engine::Services::Clock().Now();
    const Engine::DateTime shown = DailyRewardRepository::DailyRewardDisplayedTime();
    // Calendar days count, not hours: shown at 23:50 and asked at 00:10 the next day is due, while
    // 00:10 and 23:50 of one day is not. A stamp ahead of the clock is not due either.
    return shown < now && now.Date().Ticks() > shown.Date().Ticks();
}

void DailyRewardUi::ShowLadder()
{
    // Stamped before the panel opens, so the ladder is not offered again that day even if the
    // player closes it without collecting.
    DailyRewardRepository::SetDailyRewardDisplayedTime(Engine::Services::Clock().Now());
    UpdateRewards();
    ladderShown = true;
    collected = false;
    SetActive(LadderPanel, true);
    SetActive(InAppOfferPanel, false);
    // A collection in an earlier offer switched this button off.
    if (CollectButton) {
        CollectButton->GetSceneObject()->SetActive(true);
    }
    // No bonus is offered for an advertisement on the ladder.
    if (WatchAdsButton) {
        WatchAdsButton->GetSceneObject()->SetActive(false);
    }
    Engine::Log::Info(Engine::Format("Daily reward: day {} of {} is offered", GetCurrDay(), cards.size()));
}

void DailyRewardUi::ShowInAppOffer()
{
    SetActive(InAppOfferPanel, true);
}

void DailyRewardUi::UpdateRewards()
{
    // Old cards go first, or a rebuild after collecting would show each day twice.
    ClearCards();
    RewardStorage* storage = Storage();
    if (storage == nullptr) {
        return;
    }
    std::vector<RewardCollectInfo> infos = storage->GetRewardCollectInfos();
    if (RewardStorage::GetCurrDay(infos) == -1) {
        // A ladder finished in a run that ended before the next was built.
        storage->SetDefaultRewardCollectInfos();
        infos = storage->GetRewardCollectInfos();
    }
    for (size_t i = 0; i < infos.size(); ++i) {
        // Days count from 1, so infos[0] becomes "Day 1" and card numbers match GetCurrDay.
        MakeCard().SetDailyReward(static_cast<int>(i) + 1, infos[i]);
    }
    UpdateCurrRewardCard();
}

void DailyRewardUi::UpdateCurrRewardCard()
{
    // With no storage or no day left this is -1, which equals no card's number, so no card is
    // outlined.
    const int current = GetCurrDay();
    for (const auto& card : cards) {
        if (card) {
            card->SetOutlineVisibility(card->Day() == current);
        }
    }
}

int DailyRewardUi::GetCurrDay()
{
    RewardStorage* storage = Storage();
    return storage != nullptr ? RewardStorage::GetCurrDay(storage->GetRewardCollectInfos()) : -1;
}

void DailyRewardUi::ClearCards()
{
    for (const auto& card : cards) {
        // A card may already be gone with its scene object, so the reference is tested before use.
        if (card) {
            Engine::Runtime::Current().Destroy(*card->GetSceneObject());
        }
    }
    cards.clear();
}

DailyRewardCardUi& DailyRewardUi::MakeCard()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::Transform* parent = CardsRoot ? &CardsRoot->GetTransform() : &GetTransform();
    DailyRewardCardUi* card = nullptr;
    if (CardTemplate) {
        card = runtime.Instantiate(*CardTemplate, parent).GetComponent<DailyRewardCardUi>();
    }
    // Covers both a missing template and a clone without the card component, so the returned
    // reference is valid.
    if (card == nullptr) {
        card = &runtime.CreateObject("DailyRewardCard", parent).AddComponent<DailyRewardCardUi>();
    }
    cards.emplace_back(card);
    return *card;
}

void DailyRewardUi::OnCollectButtonClicked()
{
    if (collected) {
        return; // one collection per offer
    }
    // Set before paying and cleared only by ShowLadder. Without it a second click would pay the
    // next day too, since the current day has moved on by then.
    collected = true;
    if (CollectButton) {
        CollectButton->GetSceneObject()->SetActive(false);
    }
    if (CloseButton) {
        CloseButton->GetSceneObject()->SetActive(true);
    }
    ApplyCurrentDayReward();
}

void DailyRewardUi::ApplyCurrentDayReward()
{
    RewardStorage* storage = Storage();
    Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    if (storage == nullptr || profile == nullptr) {
        return;
    }
    std::vector<RewardCollectInfo> infos = storage->GetRewardCollectInfos();
    const int day = RewardStorage::GetCurrDay(infos);
    // The day is 1-based and the list 0-based: day 3 reads infos[2]. The test for -1 must come
    // first, as it would give an index out of range.
    if (day < 1 || infos[static_cast<size_t>(day) - 1].Reward == nullptr) {
        return;
    }
    // Refers into the local infos, which must stay unchanged until the payment and the log line
    // are done.
    const Reward& reward = *infos[static_cast<size_t>(day) - 1].Reward;
    if (RewardReceived) {
        RewardReceived->SetReward(reward);
        RewardReceived->SetVisibility(true);
    }
    // The record and the payment reach the disk in one save, so a game killed
    // at any moment has either both or neither.
    storage->SetRewardCollectInfo(day, true, false);
    reward.ApplyReward(*profile);
    Engine::Services::Store().Save();
    Engine::Log::Info(
        Engine::Format("Daily reward: day {} collected ({})", day, RewardPresentation::AmountLine(reward)));
    // Read again because infos dates from before this day was recorded. Only collecting the last
    // open day gives -1 here.
    if (RewardStorage::GetCurrDay(storage->GetRewardCollectInfos()) == -1) {
        storage->SetDefaultRewardCollectInfos();
    }
    // Rebuilding gives the collected card its mark and moves the outline: after day 3 it is on day
    // 4 if that is the first uncollected one.
    UpdateRewards();
}

void DailyRewardUi::OnCloseButtonClicked()
{
    SetActive(LadderPanel, false);
    ladderShown = false;
    if (RewardReceived) {
        RewardReceived->SetVisibility(false);
    }
    ShowInAppOffer();
}

} // namespace Development::Daily
