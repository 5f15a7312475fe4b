/*
 * Runs one chosen ability through its trigger, active phase and cooldown. ActivatePerk sets both
 * counters and starts the perk's routines beside two of its own: one counts the duration down and
 * ends in DeactivatePerk, the other counts the cooldown down from the same moment. DeactivatePerk
 * is the single place that undoes the effect, whether time ran out or the holder was disabled. The
 * progress getters work from the same counters.
 */
#include "game/abilities/CharacterActivePerk.h"

#include "engine/core/Time.h"
#include "game/abilities/ActivePerk.h"
#include "game/characters/Character.h"

#include <algorithm>
#include <stdexcept>

namespace Development::Abilities {

void CharacterActivePerk::OnCreated()
{
    player = GetComponent<Characters::Character>();
}

bool CharacterActivePerk::CanActivate() const
{
    // Both tests are needed: a cooldown shorter than the duration has passed while the ability
    // still runs.
    return SelectedActivePerk.Get() != nullptr && player.Get() != nullptr && IsAvailable() && !IsActive;
}

void CharacterActivePerk::ApplyActivePerk(ActivePerk& perk)
{
    // Set before the event, so listeners can already read the new ability from the holder.
    SelectedActivePerk = &perk;
    AbilitySelected.Raise(this);
}

// The cooldown and the active phase are counted from this frame; the ability
// is reported active before an instant one ends in the same frame.
void CharacterActivePerk::ActivatePerk()
{
    if (!CanActivate()) {
        throw std::logic_error("");
    }
    ActivePerk& perk = *SelectedActivePerk;
    Characters::Character& own = *player;
    const bool lasting = perk.IsContinuous();
    IsActive = true;
    currentCooldown = perk.GetCooldown();
    currentDuration = lasting ? perk.GetDuration() : 0.0f;
    // Raised once the flag and both counters are set, so listeners read the values of this
    // activation.
    PerkActivation.Raise();
    startRoutine = StartRoutine(perk.StartPerkProcess(own));
    // Started after StartPerkProcess because it may build on it: the shield's routine looks up the
    // component that the start adds.
    if (lasting) {
        whileRoutine = StartRoutine(perk.WhilePerkActive(own));
    }
    durationRoutine = StartRoutine(DurationRoutine(lasting));
    cooldownRoutine = StartRoutine(CooldownRoutine());
}

void CharacterActivePerk::DeactivatePerk()
{
    // State is cleared first, so PerkDeactivated listeners find the ability already over.
    IsActive = false;
    currentDuration = 0.0f;
    ActivePerk* perk = SelectedActivePerk.Get();
    Characters::Character* own = player.Get();
    if (perk != nullptr && own != nullptr) {
        perk->StopPerkProcess(*own);
        PerkDeactivated.Raise();
    }
}

Engine::Routine CharacterActivePerk::DurationRoutine(bool lasting)
{
    // An instant ability skips the loop and is deactivated without waiting a frame.
    while (lasting && currentDuration > 0.0f) {
        co_await Engine::WaitFrame{};
        currentDuration -= Engine::Time::DeltaTime();
    }
    DeactivatePerk();
}

Engine::Routine CharacterActivePerk::CooldownRoutine()
{
    while (currentCooldown > 0.0f) {
        co_await Engine::WaitFrame{};
        // The last step can go below zero, which is why readiness is tested with <= 0.
        currentCooldown -= Engine::Time::DeltaTime();
    }
}

// A death ends the effect (only a running one has anything to end) and the
// ability is ready again on respawn.
void CharacterActivePerk::OnDisabled()
{
    const bool wasActive = IsActive;
    // Stopped before the effect is ended, so no duration routine is left to deactivate a second
    // time.
    StopRoutines();
    currentCooldown = 0.0f;
    if (wasActive) {
        DeactivatePerk();
    }
    IsActive = false;
    currentDuration = 0.0f;
}

void CharacterActivePerk::StopRoutines()
{
    for (Engine::RoutineHandle* routine : {&startRoutine, &whileRoutine, &durationRoutine, &cooldownRoutine}) {
        StopRoutine(*routine);
        *routine = {};
    }
}

float CharacterActivePerk::GetActiveTimeProgress() const
{
    const ActivePerk* perk = SelectedActivePerk.Get();
    const float duration = perk != nullptr && perk->IsContinuous() ? perk->GetDuration() : 0.0f;
    if (!IsActive || !(duration > 0.0f)) {
        return 0.0f;
    }
    return std::clamp(currentDuration / duration, 0.0f, 1.0f);
}

float CharacterActivePerk::GetCooldownProgress() const
{
    const ActivePerk* perk = SelectedActivePerk.Get();
    if (perk == nullptr) {
        return 0.0f;
    }
    if (IsActive) {
        return 1.0f;
    }
    if (currentCooldown <= 0.0f) {
        return 0.0f;
    }
    // What is left of the cooldown once the active phase is over.
    const float afterActive = perk->GetCooldown() - (perk->IsContinuous() ? perk->GetDuration() : 0.0f);
    // With cooldown 10 and duration 4, 6 seconds follow the active phase, so 3 seconds left gives
    // 0.5. When the duration takes up the whole cooldown there is nothing to divide by, and any
    // remainder counts as 1.
    return afterActive > 0.0f ? std::clamp(currentCooldown / afterActive, 0.0f, 1.0f) : 1.0f;
}

} // namespace Development::Abilities

namespace Development::Abilities {

std::string_view CharacterActivePerk::GetAbilityName() const
{
    const ActivePerk* perk = SelectedActivePerk.Get();
    return perk != nullptr ? perk->GetName() : std::string_view{};
}

// The view points into the perk's own string, so it must not outlive the perk.
std::string_view CharacterActivePerk::GetAbilityIcon() const
{
    const ActivePerk* perk = SelectedActivePerk.Get();
    return perk != nullptr ? std::string_view{perk->GetRoundImage()} : std::string_view{};
}

} // namespace Development::Abilities
