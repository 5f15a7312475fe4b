#include "game/characters/PlayerShootCourse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Development::Characters {

using Engine::Vector3;

Vector3 PlayerShootCourse::CalculateInterceptCourse(Vector3 targetPos, Vector3 targetSpeed, Vector3 interceptorPos,
                                                    float interceptorSpeed) const
{
    const Vector3 offset = targetPos - interceptorPos;
    const float distanceSquared = offset.SqrMagnitude();
    if (distanceSquared < CloseRange * CloseRange) {
        return offset;
    }
    // u is the reciprocal of the flight time: |r|^2 u^2 + 2 b u + (|v|^2 - s^2) = 0.
    const float b = Vector3::Dot(targetSpeed, offset);
    const float constant = targetSpeed.SqrMagnitude() - interceptorSpeed * interceptorSpeed;
    const float discriminant = b * b - constant * distanceSquared;
    if (discriminant < 0.0f) {
        // The target outruns the projectile: no course (turning ignores it).
        const float none = std::numeric_limits<float>::quiet_NaN();
        return {none, none, none};
    }
    const float root = std::sqrt(discriminant);
    // The larger root is the earlier intercept.
    const float u = std::max((-b - root) / distanceSquared, (root - b) / distanceSquared);
    if (u < SmallestRoot) {
        return Vector3::Zero();
    }
    return targetSpeed + offset * u;
}

} // namespace Development::Characters
