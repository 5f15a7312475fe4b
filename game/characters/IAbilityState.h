#pragma once

#include <string_view>

namespace Development::Characters {

// The player's active ability as the screen and the status effects read it:
// the ability button (its icon, its fills, whether it is pressable) and the
// stun's radius marker (shown exactly while the ability can be triggered).
// The abilities' CharacterActivePerk implements it.
class IAbilityState {
public:
    virtual ~IAbilityState() = default;
    // The cooldown has passed.
    virtual bool IsAvailable() const = 0;
    // An ability has been chosen for this match.
    virtual bool HasAbility() const = 0;
    // A lasting ability is working now.
    virtual bool IsAbilityActive() const = 0;
    // Both 0 to 1 and defined for every duration and cooldown: the share of
    // the active phase still to come, and of the cooldown after it.
    virtual float GetActiveTimeProgress() const = 0;
    virtual float GetCooldownProgress() const = 0;
    // Seconds until the ability can be triggered again (0 when it can).
    virtual float GetCooldownLeft() const = 0;
    // The chosen ability's name and its round icon ("" without one).
    virtual std::string_view GetAbilityName() const = 0;
    virtual std::string_view GetAbilityIcon() const = 0;
};

} // namespace Development::Characters
