#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Development::Characters {
class ITakeDamage;
}

namespace Development::Weapons {

class PeriodicDamageZone;

// One damage receiver that has stood in a damage zone: the zones it stands in,
// in the order it entered them (only the first one hurts it), and the time
// since its last tick, shared by all zones so that overlapping zones never
// stack.
struct TargetDamageTick {
    Engine::Ref<Characters::ITakeDamage> Target;
    float TickTimer = 0.0f;
    std::vector<Engine::Ref<PeriodicDamageZone>> Zones;
};

} // namespace Development::Weapons
