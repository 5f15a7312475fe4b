#pragma once

#include "game/perks/PassivePerk.h"

namespace Development::Abilities::PassivePerks {

// The weapon in hand reloads in `difference` times the time.
class ReloadSpeedPerk : public Engine::ComponentOf<ReloadSpeedPerk, PassivePerk> {
public:
    float difference = 0.8f;

    template <class F>
    static void Fields(F& f)
    {
        f("difference", &ReloadSpeedPerk::difference);
    }

protected:
    void Apply() override;
    void Cancel() override {}
    bool ReadyToApply() const override;
};

} // namespace Development::Abilities::PassivePerks
