#pragma once

namespace Development::Characters {

// The player's active ability as the status effects need it: whether it can
// be triggered now (the stun's radius marker shows exactly then). The
// abilities' CharacterActivePerk implements it.
class IAbilityState {
public:
    virtual ~IAbilityState() = default;
    virtual bool IsAvailable() const = 0;
};

} // namespace Development::Characters
