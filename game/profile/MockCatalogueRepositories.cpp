/*
 * Holds the character and weapon catalogues, builds a shop item for each template and tracks the
 * selection through the event hub. Both repositories work alike: the constructor subscribes,
 * setting the list rebuilds the items, and a selection event or a direct call replaces the
 * selected template. They differ when nothing is selected: characters fall back to Bob, while the
 * weapon selection is null.
 */
#include "game/characters/Character.h"
#include "game/profile/MockCharacterRepository.h"
#include "game/profile/MockWeaponRepository.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

namespace Development::Profile {

using Events::EventManager;

MockCharacterRepository::MockCharacterRepository()
{
    EventManager::OnCharacterSelected.Add(this, &MockCharacterRepository::OnCharacterSelected);
}

MockCharacterRepository::~MockCharacterRepository()
{
    // Mirrors the subscription in the constructor; without it the hub would still hold a destroyed
    // repository.
    EventManager::OnCharacterSelected.Remove(this, &MockCharacterRepository::OnCharacterSelected);
}

void MockCharacterRepository::SetCharacters(std::vector<Engine::Ref<Characters::Character>> list)
{
    characters = std::move(list);
    // The old items are destroyed here, so pointers taken earlier from ShopItems or FindItem no
    // longer hold. The current selection is left as it is.
    shopItems.clear();
    for (const Engine::Ref<Characters::Character>& character : characters) {
        // An empty reference gets no item, so an index into the items need not match the same
        // index into the characters.
        if (character) {
            shopItems.push_back(std::make_unique<CharacterShopItem>(character->Name, character.Get()));
        }
    }
}

CharacterShopItem* MockCharacterRepository::FindItem(CharacterName name) const
{
    for (const auto& item : shopItems) {
        if (item->Name() == name) {
            return item.get();
        }
    }
    return nullptr;
}

Characters::Character* MockCharacterRepository::GetSelectedCharacter() const
{
    if (Characters::Character* selected = selectedCharacter.Get()) {
        return selected;
    }
    const CharacterShopItem* bob = FindItem(CharacterName::Bob);
    // A catalogue without Bob gives null, so callers still have to check.
    return bob != nullptr ? bob->Template() : nullptr;
}

void MockCharacterRepository::SetSelectedCharacter(Characters::Character* character)
{
    selectedCharacter = character;
}

MockWeaponRepository::MockWeaponRepository()
{
    EventManager::OnWeaponSelected.Add(this, &MockWeaponRepository::OnWeaponSelected);
}

MockWeaponRepository::~MockWeaponRepository()
{
    EventManager::OnWeaponSelected.Remove(this, &MockWeaponRepository::OnWeaponSelected);
}

void MockWeaponRepository::SetWeapons(std::vector<Engine::Ref<Weapons::Weapon>> list)
{
    weapons = std::move(list);
    shopItems.clear();
    for (const Engine::Ref<Weapons::Weapon>& weapon : weapons) {
        if (weapon) {
            shopItems.push_back(std::make_unique<WeaponShopItem>(weapon->Name, weapon.Get()));
        }
    }
}

WeaponShopItem* MockWeaponRepository::FindItem(std::string_view name) const
{
    for (const auto& item : shopItems) {
        // Weapons are matched by their whole name, and the first match wins.
        if (item->Name() == name) {
            return item.get();
        }
    }
    return nullptr;
}

void MockWeaponRepository::SetSelectedWeapon(Weapons::Weapon* weapon)
{
    selectedWeapon = weapon;
}

} // namespace Development::Profile
