#pragma once

#include "game/shell/Vocabulary.h"

#include <stdexcept>

namespace Development::Profile {

class IShopItem;

// A purchase the shop refused; nothing was charged or granted.
class PurchaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shop's purchase with coins. The price is checked, taken and the item
// granted in one saved step, so a game killed at any moment has either sold
// the item or kept the coins; then the item is selected and the spending
// reported. Every refusal throws PurchaseError before anything changes.
class ShopPurchase {
public:
    // Needs the item's opening level: "Not enough soft coins" when short.
    static void BySoftCoins(IShopItem& item);
    // Skips the opening level: "Not enough hard coins" when short.
    static void ByHardCoins(IShopItem& item);

private:
    static void Buy(IShopItem& item, CoinType type, int price);
    static void CheckSellable(const IShopItem& item, CoinType type, int price);
};

} // namespace Development::Profile
