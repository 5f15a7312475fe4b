#pragma once

#include "engine/math/Vector3.h"

namespace Development::Characters {

// Something that walks: its top speed, the cap on it, and one frame's move.
class IMoving {
public:
    virtual ~IMoving() = default;
    virtual float GetSpeed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float GetMaxSpeed() const = 0;
    virtual void SetMaxSpeed(float speed) = 0;
    virtual void Move(Engine::Vector3 direction) = 0;
};

} // namespace Development::Characters
