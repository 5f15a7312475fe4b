#pragma once

#include <cstdint>

namespace Frontend {

// Holds the frame rate the game asks for (30 or 60) with vertical sync off.
// Frames are due on a fixed schedule; a frame that runs late moves the
// schedule instead of being followed by a burst of short ones.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60);

    // 0 means as fast as the machine goes.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate; }

    // Sleeps until the next frame is due; returns the seconds since the last call.
    float WaitForNextFrame();

    // The schedule itself, in seconds: how long to wait at `now` for a frame
    // due at `deadline`, and when the frame after it is due.
    static double SecondsToWait(double deadline, double now);
    static double NextDeadline(double deadline, double now, int framesPerSecond);

private:
    double Now() const;

    int targetFrameRate;
    double deadline = 0.0;
    double lastFrame = -1.0;
};

} // namespace Frontend
