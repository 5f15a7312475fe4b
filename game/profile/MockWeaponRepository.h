#pragma once

#include "game/profile/IWeaponRepository.h"
#include "game/profile/WeaponShopItem.h"

#include <memory>
#include <string_view>

namespace Development::Profile {

// The game's weapon catalogue: the templates, each as the shop sells it
// (owned, opening level, prices), and the selected one. It follows the hub's
// OnWeaponSelected for as long as it exists.
class MockWeaponRepository : public IWeaponRepository {
public:
    MockWeaponRepository();
    ~MockWeaponRepository() override;
    MockWeaponRepository(const MockWeaponRepository&) = delete;
    MockWeaponRepository& operator=(const MockWeaponRepository&) = delete;

    const std::vector<Engine::Ref<Weapons::Weapon>>& GetWeapons() const override { return weapons; }
    void SetWeapons(std::vector<Engine::Ref<Weapons::Weapon>> list);
    // One per template, in catalogue order.
    const std::vector<std::unique_ptr<WeaponShopItem>>& ShopItems() const { return shopItems; }
    // Null for a weapon the catalogue does not hold.
    WeaponShopItem* FindItem(std::string_view name) const;
    void SetSelectedWeapon(Weapons::Weapon* weapon) override;
    Weapons::Weapon* GetSelectedWeapon() const override { return selectedWeapon.Get(); }
    void OnWeaponSelected(Weapons::Weapon* weapon) { SetSelectedWeapon(weapon); }

private:
    std::vector<Engine::Ref<Weapons::Weapon>> weapons;
    std::vector<std::unique_ptr<WeaponShopItem>> shopItems;
    Engine::Ref<Weapons::Weapon> selectedWeapon;
};

} // namespace Development::Profile
