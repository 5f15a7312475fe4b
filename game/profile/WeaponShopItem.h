#pragma once

#include "engine/core/Ref.h"
#include "game/profile/IShopItem.h"
#include "game/profile/ShopPrices.h"

#include <optional>
#include <string>

namespace Development::Weapons {
class Weapon;
}

namespace Development::Profile {

// A weapon for sale, by name. Its prices and opening level are read from the
// weapon cost and open-level repositories on every question, unless fixed
// prices were given.
class WeaponShopItem final : public IShopItem {
public:
    explicit WeaponShopItem(std::string name, Weapons::Weapon* templateWeapon = nullptr,
                            std::optional<ShopPrices> fixedPrices = std::nullopt);

    const std::string& Name() const { return name; }
    Weapons::Weapon* Template() const { return templateWeapon.Get(); }

    bool IsBought() const override;
    int SoftCost() const override { return Prices().Soft; }
    int HardCost() const override { return Prices().Hard; }
    void Buy() override;
    bool IsLevelEnough() const override;
    int AvailableFromLevel() const override { return Prices().OpenLevel; }
    void Select() override;
    std::string ItemId() const override { return "buy/weapon/" + name; }
    std::string ItemName() const override { return name; }

private:
    ShopPrices Prices() const;

    std::string name;
    Engine::Ref<Weapons::Weapon> templateWeapon;
    std::optional<ShopPrices> fixedPrices;
};

} // namespace Development::Profile
