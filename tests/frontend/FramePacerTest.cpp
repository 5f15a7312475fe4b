#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Frontend::FramePacer;

TEST(FramePacer, WaitsOnlyUntilTheDeadline)
{
    EXPECT_DOUBLE_EQ(FramePacer::SecondsToWait(10.5, 10.25), 0.25);
    EXPECT_DOUBLE_EQ(FramePacer::SecondsToWait(10.5, 11.0), 0.0);
}

TEST(FramePacer, KeepsAFixedScheduleAndRestartsItAfterALongFrame)
{
    // On time: the next frame is one period after the last deadline, even if
    // this one ended a little late, so the average rate holds.
    EXPECT_NEAR(FramePacer::NextDeadline(1.0, 1.01, 30), 1.0 + 1.0 / 30.0, 1e-9);
    EXPECT_NEAR(FramePacer::NextDeadline(1.0, 1.001, 60), 1.0 + 1.0 / 60.0, 1e-9);
    // More than a frame behind: no burst of catch-up frames.
    EXPECT_NEAR(FramePacer::NextDeadline(1.0, 1.5, 60), 1.5 + 1.0 / 60.0, 1e-9);
    // Unlimited: always due now.
    EXPECT_DOUBLE_EQ(FramePacer::NextDeadline(1.0, 2.0, 0), 2.0);
}

TEST(FramePacer, NegativeRatesMeanUnlimited)
{
    FramePacer pacer(-5);
    EXPECT_EQ(pacer.TargetFrameRate(), 0);
    pacer.SetTargetFrameRate(30);
    EXPECT_EQ(pacer.TargetFrameRate(), 30);
}

} // namespace
