#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// The weapon in hand reaches `extraRangeValue` times as far.
class ExtraRangePerk : public Engine::ComponentOf<ExtraRangePerk, PassivePerk> {
public:
    float extraRangeValue = 1.2f;

    template <class F>
    static void Fields(F& f)
    {
        f("extraRangeValue", &ExtraRangePerk::extraRangeValue);
    }

protected:
    void Apply() override;
    void Cancel() override {}
    bool ReadyToApply() const override;
};

} // namespace Development::Abilities::PassivePerks
