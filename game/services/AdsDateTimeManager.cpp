/*
 * Decides when the next rewarded advertisement for soft and for hard coins may be watched, and
 * pays for a watched one. The times are loaded on the first frame, tested by WatchAds and moved on
 * by ApplyWatched. A watched result passes from the service's callback through the main-thread
 * dispatcher to OnAdsWatchedJob. Delays and rewards come from the AdRepository, which must exist
 * when they are asked for.
 */
#include "game/services/AdsDateTimeManager.h"

#include "game/services/AdsCountdown.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Services.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/repositories/AdRepository.h"
#include "game/shell/MainThreadDispatcher.h"

#include <stdexcept>

namespace Development::Services {

using Repositories::AdRepository;

namespace {

Engine::DateTime Now()
{
    return Engine::Services::Clock().Now();
}

// Throws instead of returning null, so callers use the reference without a check.
const AdRepository& Repository()
{
    const AdRepository* repository = AdRepository::Instance();
    if (repository == nullptr) {
        throw std::logic_error("the advertisement timers need an AdRepository");
    }
    return *repository;
}

std::string_view SlotKeyOf(CoinType coin)
{
    return coin == CoinType::Hard ? AdRepository::HardCoinsForAdsKey : AdRepository::SoftCoinsForAdsKey;
}

void Post(MainThreadDispatcher::Job job)
{
    if (MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance()) {
        dispatcher->AddJob(std::move(job));
    } else {
        Engine::Log::Error("No MainThreadDispatcher: an advertisement's result is lost");
    }
}

} // namespace

int AdsDateTimeManager::CoinsDuration() const
{
    return static_cast<int>(Repository().GetAdsDuration(CoinType::Soft).count());
}

int AdsDateTimeManager::GemsDuration() const
{
    return static_cast<int>(Repository().GetAdsDuration(CoinType::Hard).count());
}

WatchAdsDateTime AdsDateTimeManager::LoadAdsDateTime(std::string_view fileName)
{
    return WatchAdsDateTime::Load(fileName);
}

void AdsDateTimeManager::Save(const WatchAdsDateTime& times)
{
    // A file error is logged and goes no further, so in ApplyWatched the slot still advances and
    // the coins are still paid.
    try {
        times.Save(WatchAdsFileName);
    } catch (const Engine::FileError& error) {
        Engine::Log::Error(std::string("The advertisement times could not be saved: ") + error.what());
    }
}

void AdsDateTimeManager::SaveAdsDateTime()
{
    Save(watchAdsDateTime);
}

void AdsDateTimeManager::OnFirstFrame()
{
    watchAdsDateTime = LoadAdsDateTime(WatchAdsFileName);
    // A hard-coin time in the year 1 stands for no saved times. Both currencies then start their
    // waits from the same moment.
    if (watchAdsDateTime.GemsAdsTime.Year() == 1) {
        const Engine::DateTime now = Now();
        watchAdsDateTime.CoinsAdsTime = now.AddSeconds(CoinsDuration());
        watchAdsDateTime.GemsAdsTime = now.AddSeconds(GemsDuration());
        SaveAdsDateTime();
    }
    Engine::Log::Info(Engine::Format("Advertisements: soft coins in {}, hard coins in {}",
                                     CountdownText(CoinType::Soft), CountdownText(CoinType::Hard)));
}

// Saves whatever the flag says.
void AdsDateTimeManager::OnApplicationPause(bool /*paused*/)
{
    SaveAdsDateTime();
}

void AdsDateTimeManager::OnApplicationQuit()
{
    SaveAdsDateTime();
}

// Returns a reference into `times`, so assigning to the result, as ApplyWatched does, changes the
// time held there. A currency other than Soft or Hard throws.
Engine::DateTime& AdsDateTimeManager::NextTime(CoinType coin, WatchAdsDateTime& times)
{
    switch (coin) {
    case CoinType::Soft:
        return times.CoinsAdsTime;
    case CoinType::Hard:
        return times.GemsAdsTime;
    default:
        throw std::out_of_range("");
    }
}

const Engine::DateTime& AdsDateTimeManager::NextTime(CoinType coin, const WatchAdsDateTime& times)
{
    // The cast only lets the switch above serve const callers: that overload picks a member
    // without writing to it.
    return NextTime(coin, const_cast<WatchAdsDateTime&>(times));
}

bool AdsDateTimeManager::IsAvailable(CoinType coin) const
{
    return NextTime(coin, watchAdsDateTime) <= Now();
}

double AdsDateTimeManager::SecondsLeft(CoinType coin) const
{
    // Negative once the time has passed; AdsCountdown shows this as "00:00:00".
    return NextTime(coin, watchAdsDateTime).SecondsSince(Now());
}

std::string AdsDateTimeManager::CountdownText(CoinType coin) const
{
    return AdsCountdown(SecondsLeft(coin));
}

std::string AdsDateTimeManager::RewardLabel(CoinType coin)
{
    return "+" + std::to_string(Repository().GetCoinsReward(coin));
}

bool AdsDateTimeManager::WatchAds(CoinType coin)
{
    Engine::IRewardedAds& ads = Engine::Services::Ads();
    if (!IsAvailable(coin) || ads.IsShowing()) {
        return false;
    }
    // The callback holds the currency and not this manager, which may be gone with the menu scene
    // when the result arrives.
    ads.Show(coin == CoinType::Hard ? "hard_coins" : "soft_coins", [coin](Engine::AdResult result) {
        if (result == Engine::AdResult::Watched) {
            OnAdsWatched(coin);
        } else {
            OnAdsDismissed(coin);
        }
    });
    return true;
}

void AdsDateTimeManager::OnAdsWatched(CoinType coin)
{
    Post([coin] { OnAdsWatchedJob(coin); });
}

void AdsDateTimeManager::OnAdsDismissed(CoinType /*coin*/)
{
    // Nothing is paid and no timer moves for a dismissed advertisement.
}

void AdsDateTimeManager::OnAdsWatchedJob(CoinType coin)
{
    // A live manager's own times must be changed: if only the file were, its next save would write
    // the old times back over it.
    AdsDateTimeManager* manager = Engine::Runtime::Current().FindObjectOfType<AdsDateTimeManager>();
    if (manager != nullptr) {
        ApplyWatched(coin, manager->watchAdsDateTime);
        return;
    }
    WatchAdsDateTime times = LoadAdsDateTime(WatchAdsFileName);
    ApplyWatched(coin, times);
}

void AdsDateTimeManager::ApplyWatched(CoinType coin, WatchAdsDateTime& times)
{
    const AdRepository& repository = Repository();
    Engine::IKeyValueStore& store = Engine::Services::Store();
    // The slot read here sets the delay and only then moves on: 1, 2, 3, then 1 again. A stored 3
    // waits slot 3's delay and leaves 1 for the next time; any other number also goes back to 1.
    // Nothing stored counts as 1.
    const int slot = store.GetInt(SlotKeyOf(coin), 1);
    NextTime(coin, times) = Now().AddSeconds(static_cast<double>(repository.GetAdsDuration(coin, slot).count()));
    Save(times);
    store.SetInt(SlotKeyOf(coin), slot == 1 ? 2 : (slot == 2 ? 3 : 1));
    store.Save();
    const int reward = repository.GetCoinsReward(coin);
    if (Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance()) {
        profile->IncreaseCoins(coin, reward);
    }
    Engine::Log::Info(Engine::Format("Advertisement watched: +{} {} coins; the next in {}", reward,
                                     Engine::EnumToString(coin),
                                     AdsCountdown(NextTime(coin, times).SecondsSince(Now()))));
}

} // namespace Development::Services
