#pragma once

#include "game/shell/Vocabulary.h"

namespace Development::Characters {

// Every damage source: weapons, blasts, damage over time, the spinning sword,
// the zone, collision strikes.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int BaseDamage() const = 0;
    virtual void SetBaseDamage(int value) = 0;
    // What one hit deals at this moment, by the source's own rules (a weapon
    // draws its critical hit on every read).
    virtual int Damage() = 0;
    virtual DamageType GetDamageType() const = 0;
    virtual void SetDamageType(DamageType value) = 0;
};

// Marks the shrinking zone's damage: a character's own damage factor does not
// scale it.
class IZoneDamage {
public:
    virtual ~IZoneDamage() = default;
};

} // namespace Development::Characters
