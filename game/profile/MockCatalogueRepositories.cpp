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
    EventManager::OnCharacterSelected.Remove(this, &MockCharacterRepository::OnCharacterSelected);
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

void MockWeaponRepository::SetSelectedWeapon(Weapons::Weapon* weapon)
{
    selectedWeapon = weapon;
}

} // namespace Development::Profile
