#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector3.h"

namespace Development::Characters {

// A sandbox target: stands still, or with a Stride walks to and fro along
// Axis through the place it started from, at Speed.
class TargetDummy : public Engine::ComponentOf<TargetDummy> {
public:
    float Stride = 0.0f;
    float Speed = 2.0f;
    Engine::Vector3 Axis = Engine::Vector3::Right();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Vector3 home;
    float direction = 1.0f;
};

} // namespace Development::Characters
