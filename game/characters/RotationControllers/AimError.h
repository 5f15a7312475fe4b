#pragma once

#include "engine/math/Vector3.h"

namespace Development::Characters::RotationControllers {

// A course pushed sideways by `error` units of speed in the ground plane:
// (c.x, 0, c.z) + p x error with p the unit vector perpendicular to the
// course. A course along x takes p = (0, 0, 1) (the formula would divide by
// zero); a zero course gets no offset.
Engine::Vector3 WithSidewaysError(const Engine::Vector3& course, float error);

} // namespace Development::Characters::RotationControllers
