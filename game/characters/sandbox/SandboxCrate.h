#pragma once

#include "engine/core/ComponentOf.h"
#include "game/weapons/IDestroyable.h"

namespace Development::Characters {

// A sandbox prop with health: hits knock it down, and it stands again a
// moment later so there is always something to break.
class SandboxCrate : public Engine::ComponentOf<SandboxCrate>, public Weapons::IDestroyable {
public:
    static constexpr int FullHealth = 60;
    static constexpr float BackAfter = 3.0f;

    int Health = FullHealth;

    void ApplyDamage(int damage) override;

private:
    Engine::Routine StandAgain();
};

} // namespace Development::Characters
