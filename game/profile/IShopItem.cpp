/*
 * Picks the shop state by the first check that matches, so a negative price gives BundleOnly even
 * below the opening level.
 */
#include "game/profile/IShopItem.h"

namespace Development::Profile {

ShopItemState IShopItem::State() const
{
    if (IsBought()) {
        return ShopItemState::Owned;
    }
    if (IsAdsOnly()) {
        return ShopItemState::AdsOnly;
    }
    if (SoftCost() < 0 || HardCost() < 0) {
        return ShopItemState::BundleOnly;
    }
    return IsLevelEnough() ? ShopItemState::Priced : ShopItemState::Locked;
}

} // namespace Development::Profile
