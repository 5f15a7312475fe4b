#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Development::Weapons {
class Weapon;
}

namespace Development::Profile {

// The weapons the player owns, kept in the store as their names joined by ","
// in order of acquisition. A new player owns "Big Boy" without anything being
// written.
class WeaponService {
public:
    static constexpr std::string_view DefaultWeapon = "Big Boy";
    static constexpr std::string_view WeaponsInProfileKey = "BoughtWeapons";

    static bool IsWeaponInProfile(std::string_view name);
    static std::vector<std::string> GetBoughtWeapons();
    static int GetWeaponsInProfileAmount();
    // Adds the weapon unless owned, then raises the hub's OnWeaponBought.
    static void BuyWeapon(const Weapons::Weapon& weapon);
    static void BuyWeapon(std::string_view name);
    // Appends the name unless it is owned.
    static void AddWeaponInProfile(std::string_view name);

private:
    static std::string OwnedText();
};

} // namespace Development::Profile
