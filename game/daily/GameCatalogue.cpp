/*
 * Lists the game's character names and weapon names. Both methods copy names out of the matching
 * GameManager repository, and turn to the static key tables only when the manager or that
 * repository is missing.
 */
#include "game/daily/GameCatalogue.h"

#include "game/characters/Character.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Weapon.h"

namespace Development::Daily {

std::vector<CharacterName> GameCatalogue::Characters()
{
    std::vector<CharacterName> names;
    const GameManager* game = GameManager::Instance();
    if (game != nullptr && game->GetCharacterRepository() != nullptr) {
        for (const auto& character : game->GetCharacterRepository()->GetCharacters()) {
            if (character) {
                names.push_back(character->Name);
            }
        }
        // An existing repository is final even when it is empty or holds only null entries: the
        // result is then an empty list, not the key table.
        return names;
    }
    for (const CharacterKey& key : CharacterKeys) {
        names.push_back(key.Name);
    }
    return names;
}

std::vector<std::string> GameCatalogue::Weapons()
{
    std::vector<std::string> names;
    const GameManager* game = GameManager::Instance();
    if (game != nullptr && game->GetWeaponRepository() != nullptr) {
        for (const auto& weapon : game->GetWeaponRepository()->GetWeapons()) {
            if (weapon) {
                names.push_back(weapon->Name);
            }
        }
        return names;
    }
    for (const WeaponKey& key : WeaponKeys) {
        names.emplace_back(key.Name);
    }
    return names;
}

} // namespace Development::Daily
