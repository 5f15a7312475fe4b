#pragma once

#include "game/characters/IShootController.h"

namespace Development::Characters {

// A bot's shooting control: the bot logic writes IsAiming and raises OnAttack.
// It announces itself on OnControllerInited when made, before it is installed.
class MockShootController : public IShootController {
public:
    MockShootController();

    bool IsAiming() override { return aiming; }
    void SetIsAiming(bool value) override { aiming = value; }
    Events::AttackEvent& OnAttack() override { return onAttack; }
    void SetAutoShooting(bool) override {}

private:
    Events::AttackEvent onAttack;
    bool aiming = false;
};

} // namespace Development::Characters
