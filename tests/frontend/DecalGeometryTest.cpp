/*
 * Checks how a decal projector's position, rotation, size and aspect become a flat quad on the
 * ground, given as a centre and two half extents. ProjectDecal() takes the ground's height as its
 * second argument and returns an empty optional when the projector does not look down onto it.
 */
#include "frontend/DecalGeometry.h"

#include <gtest/gtest.h>

namespace {

using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ProjectDecal, ALookingDownProjectorLandsBelowItWithItsSizeAndAspect)
{
    Engine::DecalDraw decal;
    decal.Position = {2.0f, 6.24f, 3.0f};
    decal.Size = 1.0f;
    decal.Aspect = 2.0f;
    const auto quad = Frontend::ProjectDecal(decal, 0.0f);
    ASSERT_TRUE(quad.has_value());
    ExpectNear(quad->Center, {2.0f, 0.0f, 3.0f});
    // Size is the half height and Size x Aspect the half width, here 1 and 1 x 2 = 2.
    ExpectNear(quad->HalfWidth, {2.0f, 0.0f, 0.0f});
    // Tilted down, the projector's up lies along the world's forward.
    ExpectNear(quad->HalfHeight, {0.0f, 0.0f, 1.0f});
}

TEST(ProjectDecal, TheRifleTiltLaysTheWidthAlongTheIndicatorsForward)
{
    Engine::DecalDraw decal;
    decal.Position = {0.0f, 6.24f, 0.0f};
    // The right-hand factor, the projector's own tilt, applies first, and the indicator's yaw then
    // turns the result.
    decal.Rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(90.0f, -90.0f, 0.0f);
    decal.Size = 0.22f;
    decal.Aspect = 10.0f * 2.3f;
    const auto quad = Frontend::ProjectDecal(decal, 0.0f);
    ASSERT_TRUE(quad.has_value());
    // The indicator faces +x after its yaw of 90 degrees.
    ExpectNear(quad->HalfWidth.Normalized(), {1.0f, 0.0f, 0.0f});
    // 0.22 x 23 = 5.06. Direction and length are checked apart, the length with a wider tolerance.
    EXPECT_NEAR(quad->HalfWidth.Magnitude(), 0.22f * 23.0f, 1e-3f);
}

TEST(ProjectDecal, NothingWhenTheProjectorDoesNotLookDownAtTheGround)
{
    Engine::DecalDraw decal;
    decal.Position = {0.0f, 3.0f, 0.0f};
    decal.Rotation = Quaternion::Identity(); // looks along the ground
    EXPECT_FALSE(Frontend::ProjectDecal(decal, 0.0f).has_value());
    decal.Rotation = Quaternion::Euler(-90.0f, 0.0f, 0.0f); // looks up
    EXPECT_FALSE(Frontend::ProjectDecal(decal, 0.0f).has_value());
    // Looks down again, so that the height alone rules the next case out.
    decal.Rotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    decal.Position = {0.0f, -1.0f, 0.0f}; // below the ground
    EXPECT_FALSE(Frontend::ProjectDecal(decal, 0.0f).has_value());
}

TEST(ProjectDecal, ASlantedProjectorLandsAheadOfItselfOnTheGroundPlane)
{
    Engine::DecalDraw decal;
    decal.Position = {0.0f, 4.0f, 0.0f};
    decal.Rotation = Quaternion::Euler(45.0f, 0.0f, 0.0f);
    const auto quad = Frontend::ProjectDecal(decal, 1.0f);
    ASSERT_TRUE(quad.has_value());
    // From height 4 to the ground at 1 the ray drops 3, and at 45 degrees it travels 3 forward as
    // well.
    ExpectNear(quad->Center, {0.0f, 1.0f, 3.0f});
    // The quad lies flat on the ground and does not keep the projector's slant.
    EXPECT_NEAR(quad->HalfHeight.y, 0.0f, 1e-5f);
}

} // namespace
