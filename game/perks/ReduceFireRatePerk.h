#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// The weapon in hand waits `reduceFireRateValue` times as long between shots.
class ReduceFireRatePerk : public Engine::ComponentOf<ReduceFireRatePerk, PassivePerk> {
public:
    float reduceFireRateValue = 0.85f;

    template <class F>
    static void Fields(F& f)
    {
        f("reduceFireRateValue", &ReduceFireRatePerk::reduceFireRateValue);
    }

protected:
    void Apply() override;
    void Cancel() override {}
    bool ReadyToApply() const override;
};

} // namespace Development::Abilities::PassivePerks
