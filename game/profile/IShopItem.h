#pragma once

#include <string>

namespace Development::Profile {

// What the shop shows for an item, in the order the checks run.
enum class ShopItemState {
    Owned,      // available to select; no price
    AdsOnly,    // unlocked by watching advertisements
    BundleOnly, // a negative price: sold only in a real-money bundle
    Locked,     // the player's level is below the item's opening level
    Priced      // for sale at its soft price
};

// A character or weapon as the shop sells it.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual bool IsBought() const = 0;
    virtual int SoftCost() const = 0;
    virtual int HardCost() const = 0;
    // Grants the item, without coins, and announces the acquisition.
    virtual void Buy() = 0;
    virtual bool IsLevelEnough() const = 0;
    virtual int AvailableFromLevel() const = 0;
    virtual bool IsAdsOnly() const { return false; }
    // Raises the hub's selection event for the item's template, if it has one.
    virtual void Select() = 0;
    // "buy/character/Frank", "buy/weapon/Big Boy": the analytics item id.
    virtual std::string ItemId() const = 0;
    // "Frank", "Big Boy".
    virtual std::string ItemName() const = 0;

    ShopItemState State() const;
};

} // namespace Development::Profile
