/*
 * Pays a character by passing its name to CharacterService; a name that is no CharacterName member
 * pays nothing and raises no error.
 */
#include "game/daily/RewardCharacter.h"

#include "game/profile/CharacterService.h"

#include "engine/core/EnumNames.h"

namespace Development::Daily {

void RewardCharacter::ApplyReward(Profile::PlayerProfile& /*playerProfile*/) const
{
    if (Engine::EnumFromString<Development::CharacterName>(CharacterName)) {
        Profile::CharacterService::AddCharacterToProfile(CharacterName);
    }
}

} // namespace Development::Daily
