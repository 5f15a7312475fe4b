#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Match {

// Turns a pickup's model about the vertical and bobs it up and down, so it
// catches the eye among the scenery.
class PickupSpin : public Engine::ComponentOf<PickupSpin> {
public:
    // Degrees a second, metres of bob and bobs a second.
    float Speed = 90.0f;
    float Bob = 0.15f;
    float BobRate = 0.8f;

    template <class F>
    static void Fields(F& f)
    {
        f("Speed", &PickupSpin::Speed);
        f("Bob", &PickupSpin::Bob);
        f("BobRate", &PickupSpin::BobRate);
    }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float restHeight = 0.0f;
    float turned = 0.0f;
    float phase = 0.0f;
};

} // namespace Development::Match
