/*
 * Refuses directions pushed in from outside, since this source's answer is a fixed zero.
 */
#include "game/characters/RotationControllers/MockRotation.h"

#include <stdexcept>

namespace Development::Characters::RotationControllers {

void MockRotation::SetRotationDirection(Engine::Vector3)
{
    throw std::logic_error("MockRotation does not take a direction");
}

} // namespace Development::Characters::RotationControllers
