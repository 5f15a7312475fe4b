#pragma once

#include "game/tuning/CharacterStatisticRepository.h"

namespace Development::Characters::Repositories {

// Price in hard coins, looked up by name text; negative for a character sold only in a bundle.
class CharacterHardCostRepository : public CharacterStatisticRepository<CharacterHardCostRepository, int> {
    THICKET_CHARACTER_STATISTIC(CharacterHardCostRepository, int, HardCost, "Character_CharacterHardCost_")

public:
    int GetCharacterHardCost(std::string_view characterName) const { return ValueOf(characterName); }
    int GetCharacterHardCost(const Character& character) const { return ValueOf(Engine::EnumToString(character.Name)); }
};

} // namespace Development::Characters::Repositories
