/*
 * Picks tuned delays and rewards by coin type. The shorter GetAdsDuration reads the coin's slot
 * from the key-value store, taking 1 when none is stored, and passes it to the longer one, which
 * turns the slot into seconds. These methods read the slot but do not advance it.
 */
#include "game/services/repositories/AdRepository.h"

#include "engine/platform/Services.h"

#include <stdexcept>

namespace Development::Services::Repositories {

namespace {

std::string_view SlotKeyOf(CoinType coin)
{
    switch (coin) {
    case CoinType::Soft:
        return AdRepository::SoftCoinsForAdsKey;
    case CoinType::Hard:
        return AdRepository::HardCoinsForAdsKey;
    default:
        throw std::out_of_range("");
    }
}

int DelayOfSlot(int slot, int first, int second, int third)
{
    // Slots 1 and 2 are matched exactly; 0, 3 and 7 all give `third`, so an unexpected stored
    // number still yields a delay.
    return slot == 1 ? first : (slot == 2 ? second : third);
}

} // namespace

std::chrono::seconds AdRepository::GetAdsDuration(CoinType coin) const
{
    // An unsupported coin type throws here, before the store is read.
    const std::string_view key = SlotKeyOf(coin);
    return GetAdsDuration(coin, Engine::Services::Store().GetInt(key, 1));
}

std::chrono::seconds AdRepository::GetAdsDuration(CoinType coin, int time) const
{
    switch (coin) {
    case CoinType::Soft:
        return std::chrono::seconds(
            DelayOfSlot(time, SoftCoinAd1DelayTime(), SoftCoinAd2DelayTime(), SoftCoinAd3DelayTime()));
    case CoinType::Hard:
        return std::chrono::seconds(
            DelayOfSlot(time, HardCoinAd1DelayTime(), HardCoinAd2DelayTime(), HardCoinAd3DelayTime()));
    default:
        throw std::out_of_range("");
    }
}

int AdRepository::GetCoinsReward(CoinType type) const
{
    switch (type) {
    case CoinType::Soft:
        return SoftCoinsAdsReward();
    case CoinType::Hard:
        return HardCoinsAdsReward();
    default:
        throw std::out_of_range("");
    }
}

} // namespace Development::Services::Repositories
