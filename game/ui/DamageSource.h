#pragma once

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Ui {

// What the screens read from the source of a hit or a kill.
class DamageSource {
public:
    // The character that caused it (the owner of a weapon, projectile or
    // blast); null for the zone, for sources without an owner and for none.
    static Characters::Character* Owner(const Characters::IDamageable* source);
    static bool IsZone(const Characters::IDamageable* source);
};

} // namespace Development::Ui
