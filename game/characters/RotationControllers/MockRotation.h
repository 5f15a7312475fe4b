#pragma once

#include "game/characters/RotationControllers/IRotationController.h"

namespace Development::Characters::RotationControllers {

// An aim source that never offers a direction.
class MockRotation : public IRotationController {
public:
    Rotation GetRotationDirection() override { return {Engine::Vector3::Zero(), 1.0f}; }
    // Not supported: std::logic_error.
    void SetRotationDirection(Engine::Vector3 dir) override;
};

} // namespace Development::Characters::RotationControllers
