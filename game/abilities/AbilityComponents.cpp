/*
 * Registers the component that holds a character's active perk, two repositories and the six
 * active perk types. RegisterGameComponents calls it during setup. The cooldown and time
 * repositories that ActivePerk reads are not among these types, and a new perk needs its own line
 * here.
 */
#include "game/abilities/AbilityComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/abilities/AbilityButtonSpritesRepository.h"
#include "game/abilities/ActivePerkRepository.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/DynamitePerk.h"
#include "game/abilities/HealPerk.h"
#include "game/abilities/ShieldPerk.h"
#include "game/abilities/ShotBoostPerk.h"
#include "game/abilities/SpeedsterPerk.h"
#include "game/abilities/StunPerk.h"

namespace Development::Abilities {

void RegisterAbilityComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<CharacterActivePerk>();
    registry.Register<ActivePerkRepository>();
    registry.Register<AbilityButtonSpritesRepository>();
    registry.Register<DynamitePerk>();
    registry.Register<ShotBoostPerk>();
    registry.Register<SpeedsterPerk>();
    registry.Register<StunPerk>();
    registry.Register<HealPerk>();
    registry.Register<ShieldPerk>();
}

} // namespace Development::Abilities
