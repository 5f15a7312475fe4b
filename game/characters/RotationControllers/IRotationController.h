#pragma once

#include "game/characters/RotationControllers/Rotation.h"

namespace Development::Characters::RotationControllers {

// An aim source of a character, asked once a frame by its PlayerController.
class IRotationController {
public:
    virtual ~IRotationController() = default;
    virtual Rotation GetRotationDirection() = 0;
    virtual void SetRotationDirection(Engine::Vector3 dir) = 0;
};

} // namespace Development::Characters::RotationControllers
