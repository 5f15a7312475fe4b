#pragma once

#include "game/characters/ICalculateShootCourse.h"

namespace Development::Characters {

// The intercept course. Closer than CloseRange the plain offset is returned
// (the target is as good as hit); no intercept gives zero, and a target that
// outruns the projectile gives not-a-number (which turning ignores).
class PlayerShootCourse : public ICalculateShootCourse {
public:
    static constexpr float CloseRange = 2.0f;
    static constexpr float SmallestRoot = 1e-4f;

    Engine::Vector3 CalculateInterceptCourse(Engine::Vector3 targetPos, Engine::Vector3 targetSpeed,
                                             Engine::Vector3 interceptorPos, float interceptorSpeed) const override;
};

} // namespace Development::Characters
