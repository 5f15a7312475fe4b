/*
 * Applies one tick of lasting damage, with the immunity check ahead of both the look and the
 * damage.
 */
#include "game/weapons/DamageOverTime.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/IDamageable.h"

namespace Development::Weapons {

bool DealDamageOverTime(Characters::ITakeDamage& target, Characters::IDamageable& source)
{
    if (target.HasImmunity(source.GetDamageType())) {
        return false;
    }
    // Shown before the damage, so even a tick that kills has asked for its look.
    ShowDamageOverTime(target, source);
    target.TakeDamage(source);
    return true;
}

void ShowDamageOverTime(Characters::ITakeDamage& target, const Characters::IDamageable& source)
{
    const auto* character = dynamic_cast<const Characters::Character*>(&target);
    auto* effects = character != nullptr ? character->GetComponent<Characters::CharacterFx>() : nullptr;
    // Immunity is checked here too, because this function is also called on its own.
    if (effects != nullptr && !target.HasImmunity(source.GetDamageType())) {
        effects->ShowDamageOverTime(source.GetDamageType());
    }
}

} // namespace Development::Weapons
