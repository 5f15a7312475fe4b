/*
 * Ties one yes-or-no value per character to its remote key and leaves storage, refresh and lookup
 * to the shared statistic base.
 */
#pragma once

#include "game/tuning/CharacterStatisticRepository.h"

namespace Development::Characters::Repositories {

// Whether a character ignores the ticks of poison (its HavePoisonImmunity flag).
class CharacterPoisonImmunityRepository : public CharacterStatisticRepository<CharacterPoisonImmunityRepository, bool> {
    // The row number completes the prefix, so Mabel's flag is read from
    // Character_CharacterPoisonImmunity_02.
    THICKET_CHARACTER_STATISTIC(CharacterPoisonImmunityRepository, bool, PoisonImmunity,
                                "Character_CharacterPoisonImmunity_")

public:
    bool GetCharacterPoisonImmunity(CharacterName character) const { return ValueOf(character); }
    bool GetCharacterPoisonImmunity(const Character& character) const { return ValueOf(character.Name); }
};

} // namespace Development::Characters::Repositories
