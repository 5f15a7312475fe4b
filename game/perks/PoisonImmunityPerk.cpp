/*
 * Gives the perk's character immunity to poison damage; without a character, Apply does nothing.
 */
#include "game/perks/PoisonImmunityPerk.h"

#include "game/characters/Character.h"

namespace Development::Abilities::PassivePerks {

void PoisonImmunityPerk::Apply()
{
    if (Characters::Character* character = GetCharacter()) {
        character->AddImmunity(DamageType::Poison);
    }
}

} // namespace Development::Abilities::PassivePerks
