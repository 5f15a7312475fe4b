/*
 * Linear searches turn a weapon's name text or a character's enumeration value into a table
 * position, and the row lookups index with that result, so an unknown key throws before a table is
 * read.
 */
#include "game/shell/WeaponNames.h"

#include <stdexcept>

namespace Development {

size_t WeaponIndexOf(std::string_view weaponName)
{
    for (size_t i = 0; i < WeaponKeys.size(); ++i) {
        if (WeaponKeys[i].Name == weaponName) {
            return i;
        }
    }
    throw std::out_of_range("");
}

// The position need not equal the enumeration value: Rob gives 9, the row with suffix "10".
size_t CharacterIndexOf(CharacterName character)
{
    for (size_t i = 0; i < CharacterKeys.size(); ++i) {
        if (CharacterKeys[i].Name == character) {
            return i;
        }
    }
    throw std::out_of_range("");
}

const WeaponKey& WeaponKeyOf(std::string_view weaponName)
{
    return WeaponKeys[WeaponIndexOf(weaponName)];
}

const CharacterKey& CharacterKeyOf(CharacterName character)
{
    return CharacterKeys[CharacterIndexOf(character)];
}

} // namespace Development
