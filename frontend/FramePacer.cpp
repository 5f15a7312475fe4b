/*
 * Paces frames by sleeping until a stored deadline, then moving that deadline on by one period.
 * The clock is read again after the sleep, so the returned delta includes the time slept.
 */
#include "frontend/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace Frontend {

FramePacer::FramePacer(int framesPerSecond) : targetFrameRate(std::max(framesPerSecond, 0)) {}

void FramePacer::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = std::max(framesPerSecond, 0);
    // Zero means no schedule yet: the next wait returns without sleeping and counts from that
    // moment.
    deadline = 0.0;
}

double FramePacer::Now() const
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double FramePacer::SecondsToWait(double frameDeadline, double now)
{
    return std::max(frameDeadline - now, 0.0);
}

double FramePacer::NextDeadline(double frameDeadline, double now, int framesPerSecond)
{
    if (framesPerSecond <= 0) {
        return now;
    }
    const double period = 1.0 / framesPerSecond;
    // At 60 frames per second, a deadline of 10.000 reached at 10.005 gives 10.0167, so small
    // delays do not add up.
    const double next = frameDeadline + period;
    // More than a frame behind: start the schedule again from now.
    return next < now ? now + period : next;
}

float FramePacer::WaitForNextFrame()
{
    if (targetFrameRate > 0 && deadline > 0.0) {
        const double wait = SecondsToWait(deadline, Now());
        if (wait > 0.0) {
            // The cast drops the fraction: 15.9 ms asks for 15.
            SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    const double now = Now();
    deadline = NextDeadline(deadline > 0.0 ? deadline : now, now, targetFrameRate);
    const float delta = lastFrame < 0.0 ? 0.0f : static_cast<float>(now - lastFrame);
    lastFrame = now;
    return delta;
}

} // namespace Frontend
