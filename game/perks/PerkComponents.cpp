/*
 * Adds the passive perk component types to the registry it is given, one Register call for each
 * type. It keeps no state and does nothing but register: a further perk type needs its include and
 * its own Register line here.
 */
#include "game/perks/PerkComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/perks/ExtraRangePerk.h"
#include "game/perks/FireImmunityPerk.h"
#include "game/perks/MovementSpeedPerk.h"
#include "game/perks/PoisonImmunityPerk.h"
#include "game/perks/ReduceFireRatePerk.h"
#include "game/perks/ReducedDamagePerk.h"
#include "game/perks/ReloadSpeedPerk.h"
#include "game/perks/VampirismPerk.h"

namespace Development::Abilities::PassivePerks {

void RegisterPassivePerks(Engine::ComponentRegistry& registry)
{
    registry.Register<ExtraRangePerk>();
    registry.Register<ReloadSpeedPerk>();
    registry.Register<ReduceFireRatePerk>();
    registry.Register<MovementSpeedPerk>();
    registry.Register<ReducedDamagePerk>();
    registry.Register<FireImmunityPerk>();
    registry.Register<PoisonImmunityPerk>();
    registry.Register<VampirismPerk>();
}

} // namespace Development::Abilities::PassivePerks
