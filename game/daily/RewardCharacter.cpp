#include "game/daily/RewardCharacter.h"

#include "game/daily/OwnedItems.h"

#include "engine/core/EnumNames.h"

namespace Development::Daily {

void RewardCharacter::ApplyReward(Profile::PlayerProfile& /*playerProfile*/) const
{
    if (const auto name = Engine::EnumFromString<Development::CharacterName>(CharacterName)) {
        OwnedItems::Get().AddCharacterToProfile(*name);
    }
}

} // namespace Development::Daily
