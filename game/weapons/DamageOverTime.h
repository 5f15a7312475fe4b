#pragma once

namespace Development::Characters {
class IDamageable;
class ITakeDamage;
} // namespace Development::Characters

namespace Development::Weapons {

// One tick of fire, poison or any damage over time: skipped when the target is
// immune to the source's kind; otherwise the target takes it and, when it is a
// character, shows that it burns or is poisoned. True when the tick landed.
bool DealDamageOverTime(Characters::ITakeDamage& target, Characters::IDamageable& source);
// The look alone (a hit that inflicts the effect shows it at once).
void ShowDamageOverTime(Characters::ITakeDamage& target, const Characters::IDamageable& source);

} // namespace Development::Weapons
