/*
 * Keeps the owned weapons as one text in the store and answers each question from a fresh read of
 * it, with no cached list. Buying adds the name first and announces it afterwards.
 */
#include "game/profile/WeaponService.h"

#include "game/profile/OwnedList.h"
#include "game/profile/SavedStep.h"
#include "game/profile/StoredValues.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

namespace Development::Profile {

using Events::EventManager;

std::string WeaponService::OwnedText()
{
    return StoredValues::ReadString(WeaponsInProfileKey, DefaultWeapon);
}

bool WeaponService::IsWeaponInProfile(std::string_view name)
{
    return OwnedList::Contains(OwnedText(), name);
}

std::vector<std::string> WeaponService::GetBoughtWeapons()
{
    return OwnedList::Split(OwnedText());
}

int WeaponService::GetWeaponsInProfileAmount()
{
    return static_cast<int>(GetBoughtWeapons().size());
}

void WeaponService::BuyWeapon(const Weapons::Weapon& weapon)
{
    BuyWeapon(weapon.Name);
}

void WeaponService::BuyWeapon(std::string_view name)
{
    AddWeaponInProfile(name);
    // Raised even when the weapon was already owned and nothing was written. The lambda holds its
    // own copy of the name, so it does not depend on the caller's view.
    SavedStep::Announce([weapon = std::string(name)] { EventManager::OnWeaponBought.Raise(weapon); });
}

void WeaponService::AddWeaponInProfile(std::string_view name)
{
    // OwnedText falls back to the default weapon, so a new player's first purchase is appended to
    // that name and the default stays owned.
    const std::string text = OwnedText();
    if (!OwnedList::Contains(text, name)) {
        StoredValues::WriteString(WeaponsInProfileKey, OwnedList::Appended(text, name));
    }
}

} // namespace Development::Profile
