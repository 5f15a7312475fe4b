/*
 * Checks the edge cases of rounding and of vector helpers: ties, values beyond the int range,
 * vectors without a direction and steps longer than the way left.
 */
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Vector3;

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even number, so 2.5 gives 2 and 3.5 gives 4. Values out of range stop at the
    // int limits, and NaN gives 0.
    for (const Case& c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{7.5f, 8}, Case{2.4f, 2}, Case{2.6f, 3},
                          Case{1e12f, 2147483647}, Case{-1e12f, -2147483647 - 1}, Case{NAN, 0}}) {
        EXPECT_EQ(Engine::Mathf::RoundToInt(c.value), c.expected) << c.value;
    }
}

TEST(Vector3Test, NormalizingATinyVectorGivesZero)
{
    // Too short to have a reliable direction, so the result is zero and not a unit vector.
    EXPECT_EQ(Vector3(1e-7f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3(3.0f, 0.0f, 4.0f).Normalized().Magnitude(), 1.0f);
}

TEST(Vector3Test, SignedAngleIsPositiveFromForwardTowardRight)
{
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
}

TEST(Vector3Test, MoveTowardsStopsAtTheTarget)
{
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5.0f), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2.0f).x, 2.0f);
}
