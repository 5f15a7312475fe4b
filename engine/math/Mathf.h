#pragma once

#include <cmath>

namespace Engine::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

inline bool Approximately(float a, float b, float tolerance = 1e-5f)
{
    return std::fabs(a - b) <= tolerance;
}

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4), the game's rule for
// turning fractional damage, rewards and counts into integers. Values beyond the
// int range saturate and not-a-number gives 0, so a bad tuning value cannot
// turn into undefined behaviour.
inline int RoundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) {
        return 2147483647;
    }
    if (rounded <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(rounded);
}
inline int RoundToInt(float value)
{
    return RoundToInt(static_cast<double>(value));
}

// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

} // namespace Engine::Mathf
