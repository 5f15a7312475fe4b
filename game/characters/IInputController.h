#pragma once

#include "engine/math/Vector3.h"

namespace Development::Characters {

// Where a character wants to walk and to aim, on the ground plane (x, 0, z) in
// the input's own frame: the player's sticks, or what a bot's logic wrote.
class IInputController {
public:
    virtual ~IInputController() = default;
    virtual Engine::Vector3 GetMoveDirection() = 0;
    virtual Engine::Vector3 GetRotationDirection() = 0;
};

} // namespace Development::Characters
