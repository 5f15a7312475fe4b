#pragma once

#include "game/tuning/CharacterStatisticRepository.h"

namespace Development::Characters::Repositories {

// Whether a character ignores the ticks of fire (its HaveFireImmunity flag).
class CharacterFireImmunityRepository : public CharacterStatisticRepository<CharacterFireImmunityRepository, bool> {
    THICKET_CHARACTER_STATISTIC(CharacterFireImmunityRepository, bool, FireImmunity, "Character_CharacterFireImmunity_")

public:
    bool GetCharacterFireImmunity(CharacterName character) const { return ValueOf(character); }
    bool GetCharacterFireImmunity(const Character& character) const { return ValueOf(character.Name); }
};

} // namespace Development::Characters::Repositories
