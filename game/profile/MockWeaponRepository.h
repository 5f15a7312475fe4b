#pragma once

#include "game/profile/IWeaponRepository.h"

namespace Development::Profile {

// The game's weapon catalogue. It follows the hub's OnWeaponSelected for as
// long as it exists.
class MockWeaponRepository : public IWeaponRepository {
public:
    MockWeaponRepository();
    ~MockWeaponRepository() override;
    MockWeaponRepository(const MockWeaponRepository&) = delete;
    MockWeaponRepository& operator=(const MockWeaponRepository&) = delete;

    const std::vector<Engine::Ref<Weapons::Weapon>>& GetWeapons() const override { return weapons; }
    void SetWeapons(std::vector<Engine::Ref<Weapons::Weapon>> list) { weapons = std::move(list); }
    void SetSelectedWeapon(Weapons::Weapon* weapon) override;
    Weapons::Weapon* GetSelectedWeapon() const override { return selectedWeapon.Get(); }
    void OnWeaponSelected(Weapons::Weapon* weapon) { SetSelectedWeapon(weapon); }

private:
    std::vector<Engine::Ref<Weapons::Weapon>> weapons;
    Engine::Ref<Weapons::Weapon> selectedWeapon;
};

} // namespace Development::Profile
