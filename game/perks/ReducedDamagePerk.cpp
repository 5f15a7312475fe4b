/*
 * Hands the perk's factor to its character as the damage multiplier, or does nothing without a
 * character.
 */
#include "game/perks/ReducedDamagePerk.h"

#include "game/characters/Character.h"

namespace Development::Abilities::PassivePerks {

void ReducedDamagePerk::Apply()
{
    if (Characters::Character* character = GetCharacter()) {
        character->SetDamageMultiplier(reduceDamageValue);
    }
}

} // namespace Development::Abilities::PassivePerks
