#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Weapons {

// Deactivates its object Time seconds after it is enabled, so a pooled effect
// goes back to its pool. A deadline checked each frame rather than a routine:
// a burst of impacts then never needs more routine frames than a match had.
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
    void OnFrame() override;

private:
    double due = 0.0; // scaled time since start
};

} // namespace Development::Weapons
