#pragma once

#include "game/shell/Vocabulary.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#include <chrono>
#include <string_view>

// Delays in seconds after an advertisement watched in each slot of the cycle,
// matches per interstitial advertisement, and coins per watched advertisement.
#define THICKET_AD_VALUES(X)                                                                                           \
    X(int, SoftCoinAd1DelayTime, SoftCoinAd1DelayTimeDefault, SoftCoinAd1DelayTimeKey,                                 \
      "Config_Ad_softCoinAd1DelayTime")                                                                                \
    X(int, SoftCoinAd2DelayTime, SoftCoinAd2DelayTimeDefault, SoftCoinAd2DelayTimeKey,                                 \
      "Config_Ad_softCoinAd2DelayTime")                                                                                \
    X(int, SoftCoinAd3DelayTime, SoftCoinAd3DelayTimeDefault, SoftCoinAd3DelayTimeKey,                                 \
      "Config_Ad_softCoinAd3DelayTime")                                                                                \
    X(int, HardCoinAd1DelayTime, HardCoinAd1DelayTimeDefault, HardCoinAd1DelayTimeKey,                                 \
      "Config_Ad_hardCoinAd1DelayTime")                                                                                \
    X(int, HardCoinAd2DelayTime, HardCoinAd2DelayTimeDefault, HardCoinAd2DelayTimeKey,                                 \
      "Config_Ad_hardCoinAd2DelayTime")                                                                                \
    X(int, HardCoinAd3DelayTime, HardCoinAd3DelayTimeDefault, HardCoinAd3DelayTimeKey,                                 \
      "Config_Ad_hardCoinAd3DelayTime")                                                                                \
    X(int, GamesForAd, GamesForAdDefault, GamesForAdKey, "Config_Ad_gamesForAd")                                       \
    X(int, SoftCoinsAdsReward, SoftCoinsAdsRewardDefault, SoftCoinsAdsRewardKey, "Config_Ad_softCoinsAdsReward")       \
    X(int, HardCoinsAdsReward, HardCoinsAdsRewardDefault, HardCoinsAdsRewardKey, "Config_Ad_hardCoinsAdsReward")

namespace Development::Services::Repositories {

// The advertisement timers and rewards. Copies its defaults at creation; a
// duplicate removes only its own component.
class AdRepository : public Tuning::Repository<AdRepository, Tuning::CreationOwnComponent> {
    THICKET_TUNED_VALUES(AdRepository, THICKET_AD_VALUES)

public:
    // The stored slot (1, 2 or 3; default 1) of each currency's next advertisement.
    static constexpr std::string_view SoftCoinsForAdsKey = "SoftCoinsForAds";
    static constexpr std::string_view HardCoinsForAdsKey = "HardCoinsForAds";

    // The delay of the currency's current slot, read from the store.
    std::chrono::seconds GetAdsDuration(CoinType coin) const;
    // The delay of slot `time`: 1 and 2 as numbered, any other number slot 3.
    std::chrono::seconds GetAdsDuration(CoinType coin, int time) const;
    // Both throw std::out_of_range with no message for a coin type other than Soft or Hard.
    int GetCoinsReward(CoinType type) const;
};

} // namespace Development::Services::Repositories
