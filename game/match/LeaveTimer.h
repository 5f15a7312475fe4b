#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Match {

// Leaves the current match through the room's leave path once it has run for
// Seconds of match time (the command line's --leave-after).
class LeaveTimer : public Engine::ComponentOf<LeaveTimer> {
public:
    float Seconds = 0.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Seconds", &LeaveTimer::Seconds);
    }

protected:
    void OnFrame() override;
};

} // namespace Development::Match
