#pragma once

#include "game/tuning/CharacterStatisticRepository.h"

namespace Development::Characters::Repositories {

// Price in soft coins; negative for a character sold only in a bundle.
class CharacterSoftCostRepository : public CharacterStatisticRepository<CharacterSoftCostRepository, int> {
    THICKET_CHARACTER_STATISTIC(CharacterSoftCostRepository, int, SoftCost, "Character_CharacterSoftCost_")

public:
    int GetCharacterSoftCost(CharacterName character) const { return ValueOf(character); }
    int GetCharacterSoftCost(const Character& character) const { return ValueOf(character.Name); }
};

} // namespace Development::Characters::Repositories
