#pragma once

#include "engine/math/Vector3.h"

namespace Development::Characters {

// Lead: the velocity a projectile of the given speed needs to meet a target
// moving at constant velocity.
class ICalculateShootCourse {
public:
    virtual ~ICalculateShootCourse() = default;
    virtual Engine::Vector3 CalculateInterceptCourse(Engine::Vector3 targetPos, Engine::Vector3 targetSpeed,
                                                     Engine::Vector3 interceptorPos, float interceptorSpeed) const = 0;
};

} // namespace Development::Characters
