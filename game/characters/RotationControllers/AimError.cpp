/*
 * Flattens an aim course and shifts it sideways to make a shooter miss by a set amount.
 */
#include "game/characters/RotationControllers/AimError.h"

namespace Development::Characters::RotationControllers {

using Engine::Vector3;

Vector3 WithSidewaysError(const Vector3& course, float error)
{
    const Vector3 flat{course.x, 0.0f, course.z};
    if (error == 0.0f || (flat.x == 0.0f && flat.z == 0.0f)) {
        return flat;
    }
    // Course (3, 0, 4) gives (1, 0, -0.75), normalized (0.8, 0, -0.6); an error of 1 then yields
    // (3.8, 0, 3.4).
    const Vector3 sideways = flat.z != 0.0f ? Vector3{1.0f, 0.0f, -flat.x / flat.z}.Normalized() : Vector3::Forward();
    return flat + sideways * error;
}

} // namespace Development::Characters::RotationControllers
