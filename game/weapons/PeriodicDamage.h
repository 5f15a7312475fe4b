#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/weapons/DamageDealer.h"

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {

// Burning or poison on a combatant, from one shooter: a tick of BaseDamage
// every Delay seconds, ceil(Duration / Delay) ticks in all, the first Delay
// seconds after the hit; a new hit of the same shooter starts the duration
// again. It stays on the combatant for the match, resting between hits.
class PeriodicDamage : public Engine::ComponentOf<PeriodicDamage>, public DamageDealer {
public:
    float Duration = 0.0f;
    float Delay = 1.0f;

    void UpdateEffect() { currentDuration = Duration; }
    void StopEffect();
    float CurrentDuration() const { return currentDuration; }
    float TickTimer() const { return tickTimer; }
    // The effect of `owner` on `victim`, or null.
    static PeriodicDamage* Of(const Engine::SceneObject& victim, const Engine::SceneObject* owner);

    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* damageable);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Characters::Character> target;
    float tickTimer = 0.0f;
    float currentDuration = 0.0f;
};

} // namespace Development::Weapons
