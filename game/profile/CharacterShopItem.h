#pragma once

#include "engine/core/Ref.h"
#include "game/profile/IShopItem.h"
#include "game/profile/ShopPrices.h"
#include "game/shell/Vocabulary.h"

#include <optional>

namespace Development::Characters {
class Character;
}

namespace Development::Profile {

// A character for sale. Its prices and opening level are read from the
// character cost and open-level repositories on every question (so a remote
// refresh shows at once), unless fixed prices were given.
class CharacterShopItem final : public IShopItem {
public:
    explicit CharacterShopItem(CharacterName name, Characters::Character* templateCharacter = nullptr,
                               std::optional<ShopPrices> fixedPrices = std::nullopt);

    CharacterName Name() const { return name; }
    Characters::Character* Template() const { return templateCharacter.Get(); }

    bool IsBought() const override;
    int SoftCost() const override { return Prices().Soft; }
    int HardCost() const override { return Prices().Hard; }
    void Buy() override;
    bool IsLevelEnough() const override;
    int AvailableFromLevel() const override { return Prices().OpenLevel; }
    bool IsAdsOnly() const override { return isAdsOnly; }
    void Select() override;
    std::string ItemId() const override;
    std::string ItemName() const override;

    // Editor values of the menu's card: unlocked by advertisements instead of coins.
    void SetAdsOnly(bool adsOnly, int adsNeeded);
    int AdsToOpen() const { return adsToOpen; }

private:
    ShopPrices Prices() const;

    CharacterName name;
    Engine::Ref<Characters::Character> templateCharacter;
    std::optional<ShopPrices> fixedPrices;
    bool isAdsOnly = false;
    int adsToOpen = 0;
};

} // namespace Development::Profile
