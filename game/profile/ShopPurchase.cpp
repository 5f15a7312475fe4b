/*
 * Sells an item for soft or hard coins. Both entry points lead to Buy, which runs CheckSellable
 * first, since its refusals throw and must come before the first write. Payment and grant then
 * share one SavedStep; selection and the analytics report follow once that step has closed.
 */
#include "game/profile/ShopPurchase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/IShopItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/SavedStep.h"
#include "game/services/AnalyticsManager.h"

namespace Development::Profile {

namespace {

// Being noreturn, this lets Profile() dereference its pointer after the null check.
[[noreturn]] void Fail(const std::string& message)
{
    Engine::Log::Info("Purchase refused: " + message);
    throw PurchaseError(message);
}

PlayerProfile& Profile()
{
    PlayerProfile* profile = PlayerProfile::Instance();
    if (profile == nullptr) {
        Fail("no profile to pay from");
    }
    return *profile;
}

int Balance(const PlayerProfile& profile, CoinType type)
{
    return type == CoinType::Hard ? profile.HardCoins() : profile.SoftCoins();
}

} // namespace

void ShopPurchase::BySoftCoins(IShopItem& item)
{
    // An owned item skips the level test so that CheckSellable refuses it with the fitting
    // message, that it is owned already.
    if (!item.IsBought() && !item.IsLevelEnough()) {
        Fail(Engine::Format("{} needs level {}", item.ItemName(), item.AvailableFromLevel()));
    }
    Buy(item, CoinType::Soft, item.SoftCost());
}

void ShopPurchase::ByHardCoins(IShopItem& item)
{
    Buy(item, CoinType::Hard, item.HardCost());
}

void ShopPurchase::CheckSellable(const IShopItem& item, CoinType type, int price)
{
    if (item.IsBought()) {
        Fail(item.ItemName() + " is owned already");
    }
    // A negative price marks a bundle item; an advertisement item has no coin price.
    if (price < 0 || item.IsAdsOnly()) {
        Fail(Engine::Format("{} is not sold for {} coins", item.ItemName(), type == CoinType::Hard ? "hard" : "soft"));
    }
    // A balance equal to the price is enough: 500 coins buy an item costing 500 and leave 0.
    if (Balance(Profile(), type) < price) {
        Fail(type == CoinType::Hard ? "Not enough hard coins" : "Not enough soft coins");
    }
}

void ShopPurchase::Buy(IShopItem& item, CoinType type, int price)
{
    CheckSellable(item, type, price);
    {
        // The braces set the moment of saving: the step ends at the closing one, before Select and
        // the report, unless an outer step is still open.
        SavedStep step;
        Profile().IncreaseCoins(type, -price);
        item.Buy();
    }
    item.Select();
    const std::string itemId = item.ItemId();
    if (type == CoinType::Hard) {
        Services::AnalyticsManager::Event_HardCurrency("buy", itemId, -price);
    } else {
        Services::AnalyticsManager::Event_SoftCurrency("buy", itemId, -price);
    }
    Engine::Log::Info(
        Engine::Format("Bought {} for {} {} coins", item.ItemName(), price, type == CoinType::Hard ? "hard" : "soft"));
}

} // namespace Development::Profile
