#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Weapons {

// Deactivates its object Time seconds after it is enabled, so a pooled effect
// goes back to its pool.
class DisableAfterTime : public Engine::ComponentOf<DisableAfterTime> {
public:
    float Time = 1.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Time", &DisableAfterTime::Time);
    }

protected:
    void OnEnabled() override;

private:
    Engine::Routine DisableLater();
};

} // namespace Development::Weapons
