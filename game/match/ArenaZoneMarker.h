#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Match {

// Marks the first Battle Royale circle of an arena: its object stands at the
// circle's centre on the ground.
class ArenaZoneMarker : public Engine::ComponentOf<ArenaZoneMarker> {
public:
    float Radius = 0.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Radius", &ArenaZoneMarker::Radius);
    }
};

} // namespace Development::Match
