/*
 * Deals one shooter's repeated damage to one combatant by means of two counters. A hit fills
 * currentDuration, OnFrame lets tickTimer grow only while some duration is left, and each tick
 * takes one Delay off it. Death, enabling and disabling go through StopEffect, which zeroes both,
 * so the component idles until the next UpdateEffect.
 */
#include "game/weapons/PeriodicDamage.h"

#include "engine/core/Time.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/weapons/DamageOverTime.h"

namespace Development::Weapons {

using Events::EventManager;

PeriodicDamage* PeriodicDamage::Of(const Engine::SceneObject& victim, const Engine::SceneObject* owner)
{
    for (int i = 0; i < victim.GetComponentCount(); ++i) {
        auto* effect = dynamic_cast<PeriodicDamage*>(victim.GetComponentAt(i));
        if (effect != nullptr && effect->GetOwner() == owner) {
            return effect;
        }
    }
    return nullptr;
}

void PeriodicDamage::OnCreated()
{
    target = GetComponent<Characters::Character>();
    EventManager::OnCharacterDead.Add(this, &PeriodicDamage::OnCharacterDead);
}

void PeriodicDamage::OnDestroyed()
{
    EventManager::OnCharacterDead.Remove(this, &PeriodicDamage::OnCharacterDead);
}

void PeriodicDamage::StopEffect()
{
    tickTimer = 0.0f;
    currentDuration = 0.0f;
}

void PeriodicDamage::OnEnabled()
{
    StopEffect();
}

void PeriodicDamage::OnDisabled()
{
    StopEffect();
}

void PeriodicDamage::OnCharacterDead(Characters::Character* character, Characters::IDamageable*)
{
    if (character != nullptr && character == target.Get()) {
        StopEffect();
    }
}

// A delay that is not above 0 would tick every frame for ever: such an effect
// does nothing.
void PeriodicDamage::OnFrame()
{
    Characters::Character* victim = target.Get();
    if (victim == nullptr || !(Delay > 0.0f)) {
        return;
    }
    // The duration falls only on ticks, by a whole Delay: 1.2 with a Delay of 0.5 runs 0.7, 0.2,
    // -0.3, so three ticks. If a killing tick has zeroed it already, the subtraction leaves it
    // negative, which still counts as ended.
    if (tickTimer >= Delay) {
        DealDamageOverTime(*victim, *this);
        tickTimer = 0.0f;
        currentDuration -= Delay;
    }
    if (currentDuration > 0.0f) {
        tickTimer += Engine::Time::DeltaTime();
    }
}

} // namespace Development::Weapons
