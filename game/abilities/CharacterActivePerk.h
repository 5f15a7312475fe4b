#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/IAbilityState.h"

namespace Development::Characters {
class Character;
}

namespace Development::Abilities {

class ActivePerk;

// The player's active ability (added to the player's character at its first
// frame): the one chosen for the match, its trigger, its active phase and its
// cooldown, which runs from the trigger, alongside the active phase.
//
// States: none chosen -> ready -> active (a lasting ability, for its
// duration) -> cooling down (until its cooldown has passed since the trigger)
// -> ready. An instant ability goes from ready to cooling down at once.
// Disabling the holder (death) ends the effect and makes the ability ready
// again; the chosen ability stays for the match.
//
// For the heads-up display: SelectedActivePerk and AbilitySelected (the
// button appears), CanActivate and ActivatePerk (the button),
// GetCooldownProgress and GetActiveTimeProgress (its two fills, both 0 to 1),
// PerkActivation and PerkDeactivated.
class CharacterActivePerk : public Engine::ComponentOf<CharacterActivePerk>, public Characters::IAbilityState {
public:
    Engine::Event<> PerkActivation;
    Engine::Event<> PerkDeactivated;
    // An ability was chosen (the holder itself as argument).
    Engine::Event<CharacterActivePerk*> AbilitySelected;
    bool IsActive = false;
    Engine::Ref<ActivePerk> SelectedActivePerk;

    // The cooldown has passed (the stun's radius marker shows exactly then).
    bool IsAvailable() const override { return currentCooldown <= 0.0f; }
    bool HasAbility() const override { return SelectedActivePerk.Get() != nullptr; }
    bool IsAbilityActive() const override { return IsActive; }
    // Chosen, cooled down and not still running.
    bool CanActivate() const;

    void ApplyActivePerk(ActivePerk& perk);
    // Triggers the chosen ability; std::logic_error unless CanActivate.
    void ActivatePerk();
    void DeactivatePerk();

    // The share of the active phase still to come: 1 at the trigger of a
    // lasting ability, down to 0 at its end; always 0 for an instant one.
    float GetActiveTimeProgress() const override;
    // The share of the cooldown still to come after the active phase: 1 from
    // the trigger to the end of the active phase, then down to 0 when the
    // ability can be triggered again; 0 while it can. Defined for every
    // cooldown and duration, a cooldown shorter than the active phase too.
    float GetCooldownProgress() const override;
    float GetCooldownLeft() const override { return currentCooldown > 0.0f ? currentCooldown : 0.0f; }
    std::string_view GetAbilityName() const override;
    std::string_view GetAbilityIcon() const override;
    float GetCurrentCooldown() const { return currentCooldown; }
    float GetCurrentDuration() const { return currentDuration; }
    Characters::Character* GetPlayer() const { return player.Get(); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    Engine::Routine DurationRoutine(bool lasting);
    Engine::Routine CooldownRoutine();
    void StopRoutines();

    float currentCooldown = 0.0f;
    float currentDuration = 0.0f;
    Engine::Ref<Characters::Character> player;
    Engine::RoutineHandle startRoutine;
    Engine::RoutineHandle whileRoutine;
    Engine::RoutineHandle durationRoutine;
    Engine::RoutineHandle cooldownRoutine;
};

} // namespace Development::Abilities
