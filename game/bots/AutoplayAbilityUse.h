#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Abilities {
class ActivePerk;
class CharacterActivePerk;
} // namespace Development::Abilities

namespace Development::Bots {

// Self-play's thumb on the ability button: once the ability is ready it
// fires it when a player would. Heal when hurt by at least what it heals,
// Shield just after a hit that is not the zone's, Dynamite with an enemy
// within the weapon's reach, Stun with one within the hammer's, Shot Boost
// while attacking (an enemy in reach and the weapon loaded), Speedster while
// chasing an enemy still out of reach or while outside the zone. Nothing
// while stunned. Bots have no ability; this serves the self-playing player.
class AutoplayAbilityUse : public Engine::ComponentOf<AutoplayAbilityUse> {
public:
    // A hit this recent counts as being under fire.
    static constexpr float UnderFireSeconds = 0.75f;

    void OnDamageTaken(Characters::Character* hit, Characters::IDamageable* source, int damage);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool WantsToUse(const Abilities::ActivePerk& ability, const Characters::Character& self) const;
    bool IsHurtFor(const Abilities::ActivePerk& ability, const Characters::Character& self) const;
    bool EnemyWithin(float reach) const;
    bool IsAttacking() const;
    bool IsChasing() const;
    bool IsOutsideZone(const Characters::Character& self) const;
    float WeaponRange() const;

    float sinceHit = UnderFireSeconds;
    bool subscribed = false;
};

} // namespace Development::Bots
