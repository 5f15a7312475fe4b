#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace Development::Ui {

// The player's chosen active ability as its button needs it (the abilities'
// CharacterActivePerk implements it): its name, the trigger, and how much of
// the active phase and of the cooldown is left, each 1 down to 0.
class IAbilityButtonContext {
public:
    virtual ~IAbilityButtonContext() = default;
    virtual std::string_view AbilityTitle() const = 0;
    virtual void ActivatePerk() = 0;
    virtual float GetActiveTimeProgress() const = 0;
    virtual float GetCooldownProgress() const = 0;
    // Raised when the ability is triggered.
    virtual Engine::Event<>& OnActivated() = 0;
};

} // namespace Development::Ui
