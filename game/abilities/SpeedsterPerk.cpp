/*
 * Multiplies the runner's speed at the start and takes that change back at the end, with a visual
 * effect shown in between. The controller and the speeds before and after are kept from start to
 * stop; a player without a PlayerController gets the effect alone.
 */
#include "game/abilities/SpeedsterPerk.h"

#include "game/abilities/AbilityEffect.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"

namespace Development::Abilities {

namespace {

// Low at the runner's back, a little to one side.
const Engine::Vector3 EffectPosition{0.1f, 0.5f, 0.0f};

} // namespace

float SpeedsterPerk::GetSpeedMultiplier() const
{
    const auto* values = Repositories::AbilityValueRepository::Instance();
    return values != nullptr ? values->GetValue(AbilityName::Speedster) : speedMultiplier;
}

Engine::Routine SpeedsterPerk::StartPerkProcess(Characters::Character& player)
{
    motionComp = player.GetComponent<Characters::PlayerController>();
    if (Characters::PlayerController* mover = motionComp.Get()) {
        speedBefore = mover->GetSpeed();
        mover->SetSpeed(speedBefore * GetSpeedMultiplier());
        // Read back rather than computed, so the comparison at the end holds whatever SetSpeed
        // stored.
        speedSet = mover->GetSpeed();
        speedDiff = speedSet - speedBefore;
    }
    AbilityEffect::Show(*player.GetSceneObject(), vfxTemplate.Get(), EffectPosition,
                        Engine::Vector3::One() * EffectScale);
    co_return;
}

// Exactly the speed before when nothing else changed it meanwhile.
void SpeedsterPerk::StopPerkProcess(Characters::Character& player)
{
    if (Characters::PlayerController* mover = motionComp.Get()) {
        const float now = mover->GetSpeed();
        // Speed 4 boosted to 6 and then raised to 7 by something else ends at 5, so the other
        // change survives.
        mover->SetSpeed(now == speedSet ? speedBefore : now - speedDiff);
    }
    speedDiff = 0.0f;
    // With the reference dropped, a repeated stop leaves the speed alone.
    motionComp.Reset();
    AbilityEffect::Hide(*player.GetSceneObject(), vfxTemplate.Get());
}

} // namespace Development::Abilities
