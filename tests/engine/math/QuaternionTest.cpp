/*
 * Pins down the conventions of the rotation and matrix code: which way a positive angle turns,
 * that angles are in degrees, and what happens for directions that define no rotation. Results are
 * mostly compared by the vectors they turn, within a small tolerance, because rounding makes exact
 * equality too strict.
 */
#include "engine/math/Quaternion.h"
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

using Engine::Quaternion;
using Engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(QuaternionTest, PositiveYawTurnsForwardTowardRight)
{
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::AngleAxis(-90, Vector3::Up()) * Vector3::Forward(), Vector3::Left());
}

TEST(QuaternionTest, EulerAnglesRoundTrip)
{
    for (const Vector3& angles : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{45, 0, 0}, Vector3{0, 0, 350}}) {
        // Different angle triples can describe the same rotation, so the angles are not compared
        // directly. Two turned axes, forward and up, are enough to fix a rotation.
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        ExpectNear(Quaternion::Euler(back) * Vector3::Forward(), Quaternion::Euler(angles) * Vector3::Forward());
        ExpectNear(Quaternion::Euler(back) * Vector3::Up(), Quaternion::Euler(angles) * Vector3::Up());
    }
}

TEST(QuaternionTest, LookRotationFacesTheDirection)
{
    const Vector3 direction = Vector3(1, 0, 1).Normalized();
    ExpectNear(Quaternion::LookRotation(direction) * Vector3::Forward(), direction);
    // A zero vector has no direction to face, so no turn is made. Straight up, on the next line,
    // leaves the roll open, so only the forward axis is checked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionTest, SlerpHalfwayAndRotateTowards)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    // The two rotations are 90 degrees apart: half of that is 45, and a step of 30 falls short of
    // the target, so it is used in full.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
}

TEST(Matrix4x4Test, InverseUndoesTrs)
{
    // The point is scaled to (8, 10, 12), turned and then moved by (1, 2, 3). The inverse has to
    // undo these in reverse order.
    const auto m = Engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 40, 5), {2, 2, 2});
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), {4, 5, 6});
}
