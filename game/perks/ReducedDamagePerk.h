#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// Every hit the character takes (but the zone's) is scaled by
// `reduceDamageValue` and truncated.
class ReducedDamagePerk : public Engine::ComponentOf<ReducedDamagePerk, PassivePerk> {
public:
    float reduceDamageValue = 0.8f;

    template <class F>
    static void Fields(F& f)
    {
        f("reduceDamageValue", &ReducedDamagePerk::reduceDamageValue);
    }

protected:
    void Apply() override;
    void Cancel() override {}
};

} // namespace Development::Abilities::PassivePerks
