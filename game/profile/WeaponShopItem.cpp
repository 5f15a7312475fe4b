/*
 * Answers the shop's questions about one weapon by its name and forwards the purchase to
 * WeaponService. Cost and level questions go through Prices, ownership is looked up in the profile
 * each time, and only selecting needs the weapon object itself.
 */
#include "game/profile/WeaponShopItem.h"

#include "game/profile/PlayerProfile.h"
#include "game/profile/WeaponService.h"
#include "game/shell/EventManager.h"
#include "game/tuning/WeaponHardCostRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/tuning/WeaponSoftCostRepository.h"
#include "game/weapons/Weapon.h"

#include <stdexcept>

namespace Development::Profile {

namespace Repositories = Weapons::Repositories;

namespace {

// A repository that does not exist and a name it does not know both give the fallback.
template <class Repository>
int ValueOr(std::string_view weapon, int fallback)
{
    const Repository* repository = Repository::Instance();
    if (repository == nullptr) {
        return fallback;
    }
    try {
        return repository->ValueOf(weapon);
    } catch (const std::out_of_range&) {
        return fallback; // a weapon without statistics is not for sale
    }
}

} // namespace

WeaponShopItem::WeaponShopItem(std::string name, Weapons::Weapon* templateWeapon, std::optional<ShopPrices> fixedPrices)
    : name(std::move(name)), templateWeapon(templateWeapon), fixedPrices(fixedPrices)
{
}

ShopPrices WeaponShopItem::Prices() const
{
    if (fixedPrices) {
        return *fixedPrices;
    }
    // A weapon without entries gets -1 for both costs but an opening level of 1.
    return {ValueOr<Repositories::WeaponSoftCostRepository>(name, -1),
            ValueOr<Repositories::WeaponHardCostRepository>(name, -1),
            ValueOr<Repositories::WeaponOpenLevelRepository>(name, 1)};
}

bool WeaponShopItem::IsBought() const
{
    return WeaponService::IsWeaponInProfile(name);
}

void WeaponShopItem::Buy()
{
    WeaponService::BuyWeapon(name);
}

bool WeaponShopItem::IsLevelEnough() const
{
    // Reaching the opening level exactly is enough: level 5 passes for a weapon that opens at 5.
    return PlayerProfile::GetLevelByExp(PlayerProfile::StoredExp()) >= AvailableFromLevel();
}

void WeaponShopItem::Select()
{
    // Without a template weapon nothing is raised.
    if (Weapons::Weapon* weapon = templateWeapon.Get()) {
        Events::EventManager::OnWeaponSelected.Raise(weapon);
    }
}

} // namespace Development::Profile
