#pragma once

#include "game/shell/Events.h"

namespace Development::Characters {

// A shooting control: decides when an attack is raised. `instant` attacks
// (a tap, the fire button, a bot's attack) fire without the post-shot facing
// hold; holds and swipe releases hold the facing.
class IShootController {
public:
    virtual ~IShootController() = default;
    virtual bool IsAiming() = 0;
    virtual void SetIsAiming(bool aiming) = 0;
    virtual Events::AttackEvent& OnAttack() = 0;
    // Automatic weapons fire while held, the others on a tap.
    virtual void SetAutoShooting(bool state) = 0;
};

} // namespace Development::Characters
