#pragma once

#include "game/shell/Vocabulary.h"

namespace Development::Characters {

class IDamageable;

// What a damage source hands its damage to.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;
    virtual void TakeDamage(IDamageable& damageable) = 0;
    virtual bool HasImmunity(DamageType type) const = 0;
};

} // namespace Development::Characters
