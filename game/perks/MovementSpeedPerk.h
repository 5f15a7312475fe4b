#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// The character walks `movementSpeedMultiplier` times as fast, up to its
// controller's maximum.
class MovementSpeedPerk : public Engine::ComponentOf<MovementSpeedPerk, PassivePerk> {
public:
    float movementSpeedMultiplier = 1.2f;

    template <class F>
    static void Fields(F& f)
    {
        f("movementSpeedMultiplier", &MovementSpeedPerk::movementSpeedMultiplier);
    }

protected:
    void Apply() override;
    void Cancel() override {}
    bool ReadyToApply() const override;
};

} // namespace Development::Abilities::PassivePerks
