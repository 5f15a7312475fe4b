/*
 * Adds fire to the character's immunities; Cancel is empty, so deactivating the character does not
 * withdraw it.
 */
#include "game/perks/FireImmunityPerk.h"

#include "game/characters/Character.h"

namespace Development::Abilities::PassivePerks {

void FireImmunityPerk::Apply()
{
    if (Characters::Character* character = GetCharacter()) {
        character->AddImmunity(DamageType::Fire);
    }
}

} // namespace Development::Abilities::PassivePerks
