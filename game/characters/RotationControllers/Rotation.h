#pragma once

#include "engine/math/Vector3.h"

namespace Development::Characters::RotationControllers {

// An aim source's answer: which way to face (zero: no direction to offer)
// and how fast to turn there (see PlayerController::Rotate).
struct Rotation {
    Engine::Vector3 Dir;
    float Lerp = 1.0f;
};

} // namespace Development::Characters::RotationControllers
