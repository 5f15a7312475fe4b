#pragma once

#include "game/tuning/CharacterStatisticRepository.h"

namespace Development::Characters::Repositories {

// Player level from which a character is sold, looked up by name text.
class CharacterOpenLevelRepository : public CharacterStatisticRepository<CharacterOpenLevelRepository, int> {
    THICKET_CHARACTER_STATISTIC(CharacterOpenLevelRepository, int, OpenLevel, "Character_CharacterOpenLevel_")

public:
    int GetCharacterOpenLevel(std::string_view characterName) const { return ValueOf(characterName); }
    int GetCharacterOpenLevel(const Character& character) const
    {
        return ValueOf(Engine::EnumToString(character.Name));
    }
};

} // namespace Development::Characters::Repositories
