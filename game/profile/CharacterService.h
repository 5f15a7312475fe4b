#pragma once

#include "game/shell/Vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Development::Characters {
class Character;
}

namespace Development::Profile {

// The characters the player owns, kept in the store as their names joined by
// "," in order of acquisition. A new player owns Bob and Mabel: the list is
// written with the two the first time it is found absent or empty.
class CharacterService {
public:
    static constexpr std::string_view DefaultCharacter = "Bob";
    static constexpr std::string_view BoughtCharactersKey = "BoughtCharacters";
    static constexpr std::string_view CharactersInProfile = BoughtCharactersKey;

    static bool IsCharacterInProfile(const Characters::Character& character);
    static bool IsCharacterInProfile(CharacterName name);
    static bool IsCharacterInProfile(std::string_view name);
    static std::vector<std::string> GetBoughtCharacters();
    static int GetCharactersInProfileAmount();
    // Appends the character (even one owned already; the shop offers only
    // others) and raises the hub's OnCharacterBought.
    static void BuyCharacter(CharacterName name);
    // Appends the name unless it is owned.
    static void AddCharacterToProfile(std::string_view name);

private:
    static std::string OwnedText();
};

} // namespace Development::Profile
