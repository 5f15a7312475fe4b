#pragma once

#include "engine/core/ComponentOf.h"

namespace Development {

// Turns its object clockwise (seen from the front) by `Speed` degrees every
// frame, whatever the frame time.
class LoadingIndicator : public Engine::ComponentOf<LoadingIndicator> {
public:
    float Speed = 4.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &LoadingIndicator::Speed);
    }

protected:
    void OnFrame() override { GetTransform().Rotate({0.0f, 0.0f, -Speed}); }
};

} // namespace Development
