#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Environment {

// Turns its object about the vertical axis, for effects that circle (the
// stars over a stunned head).
class Spinner : public Engine::ComponentOf<Spinner> {
public:
    float DegreesPerSecond = 180.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("DegreesPerSecond", &Spinner::DegreesPerSecond);
    }

protected:
    void OnFrame() override;
};

} // namespace Development::Environment
