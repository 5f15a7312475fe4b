#pragma once

#include "engine/core/ComponentOf.h"
#include "game/services/WatchAdsDateTime.h"
#include "game/shell/Vocabulary.h"

#include <string>
#include <string_view>

namespace Development::Services {

// The timers of the rewarded advertisements for soft and hard coins. Each
// currency's next advertisement becomes available a delay after the last one
// was watched, the delays following a cycle of three slots. A fresh
// installation waits one slot-1 delay. The times are saved after every reward
// and when the game pauses or quits. Lives in the menu scene.
class AdsDateTimeManager : public Engine::ComponentOf<AdsDateTimeManager> {
public:
    static constexpr std::string_view WatchAdsFileName = WatchAdsDateTime::WatchAdsFileName;

    const WatchAdsDateTime& GetWatchAdsDateTime() const { return watchAdsDateTime; }
    // The current slot's delay, in whole seconds.
    int CoinsDuration() const;
    int GemsDuration() const;

    static WatchAdsDateTime LoadAdsDateTime(std::string_view fileName);
    void SaveAdsDateTime();

    // The currency's next time is not later than now. Soft or Hard only.
    bool IsAvailable(CoinType coin) const;
    double SecondsLeft(CoinType coin) const;
    std::string CountdownText(CoinType coin) const;
    // "+" and the coins one advertisement pays.
    static std::string RewardLabel(CoinType coin);

    // Asks the advertisement service for an advertisement of the currency
    // when one is available; its result comes back through the main-thread
    // queue. False when none is available or one is already showing.
    bool WatchAds(CoinType coin);
    // For the advertisement service, from any thread: they post their work.
    static void OnAdsWatched(CoinType coin);
    static void OnAdsDismissed(CoinType coin);
    // The work of a watched advertisement, on the main thread: the next time
    // by the current slot's delay (saved), the slot advanced (saved), the
    // coins paid. Without a manager (the menu is not loaded) the saved times
    // are updated directly.
    static void OnAdsWatchedJob(CoinType coin);

protected:
    void OnFirstFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static void ApplyWatched(CoinType coin, WatchAdsDateTime& times);
    static Engine::DateTime& NextTime(CoinType coin, WatchAdsDateTime& times);
    static const Engine::DateTime& NextTime(CoinType coin, const WatchAdsDateTime& times);
    static void Save(const WatchAdsDateTime& times);

    WatchAdsDateTime watchAdsDateTime;
};

} // namespace Development::Services
