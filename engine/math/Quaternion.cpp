/*
 * Builds, blends and measures rotations held as unit quaternions. The constructors start from
 * angles, an axis or directions, and degenerate input such as a zero axis falls back to the
 * identity. Since q and -q are the same rotation, the blending and angle code takes whichever sign
 * is nearer. RotateTowards combines Angle and Slerp, and EulerAngles relies on the factor order
 * used in Euler.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The rightmost factor acts on a vector first, so roll comes before pitch and pitch before yaw.
// Reordering the product would break EulerAngles.
Quaternion Quaternion::Euler(float pitch, float yaw, float roll)
{
    const Quaternion qx = AngleAxis(pitch, Vector3::Right());
    const Quaternion qy = AngleAxis(yaw, Vector3::Up());
    const Quaternion qz = AngleAxis(roll, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    // A quaternion stores half the turn: 90 degrees gives sine and cosine of 45, about 0.707 each.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward)
{
    // Columns of the rotation matrix are right, up, forward.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by s, so the case is chosen to keep the square root well above zero. The
    // identity has trace 3, s = 4 and w = 1; a half turn about x has diagonal 1, -1, -1, takes the
    // second branch and gives x = 1, w = 0.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    // The operand order sets the handedness: up (0,1,0) crossed with forward (0,0,1) gives right
    // (1,0,0).
    Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-12f) {
        // Looking straight along `up`: any right will do; keep it stable.
        right = Vector3::Cross(Vector3::Forward(), f);
        // Here f lies on the z axis too, so the x axis is at right angles to it.
        if (right.SqrMagnitude() < 1e-12f) {
            right = Vector3::Right();
        }
    }
    right = right.Normalized();
    const Vector3 trueUp = Vector3::Cross(f, right);
    return FromBasis(right, trueUp, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return Identity();
    }
    // Opposite directions have a zero cross product and so no axis; any axis perpendicular to a
    // serves for the half turn. The second try covers a lying along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    // The cross product has length sin(angle) and w is 1 + cos(angle), which normalizes to the
    // half-angle form without trigonometry. At 90 degrees both are 1 and become 0.707. A zero
    // input gives d = 0 and c = 0, hence the identity.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    const float k = Mathf::Clamp01(t);
    // Flipping b when the dot product is negative makes the blend take the shorter way round.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (b.x * sign - a.x) * k, a.y + (b.y * sign - a.y) * k, a.z + (b.z * sign - a.z) * k,
                      a.w + (b.w * sign - a.w) * k}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    const float k = Mathf::Clamp01(t);
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // Nearly equal rotations would divide by a sine close to zero below, so they are blended
    // linearly.
    if (cosine > 0.9995f) {
        return Lerp(a, end, k);
    }
    const float angle = std::acos(cosine);
    const float sinAngle = std::sin(angle);
    const float wa = std::sin((1.0f - k) * angle) / sinAngle;
    const float wb = std::sin(k * angle) / sinAngle;
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb}
        .Normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // The dot product is the cosine of half the angle. Rounding may push it just past 1, where
    // acos would return NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, so this test also guards the division
    // below.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 by Slerp
    // and leaves from in place.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::EulerAngles() const
{
    // Inverse of Euler(): yaw about y, then pitch about x, then roll about z.
    const float sinPitch = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same axis and
    // cannot be told apart; roll then stays 0.
    if (std::fabs(sinPitch) < 0.9999f) {
        yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
        roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // Gimbal lock: fold roll into yaw.
        yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    // Maps an angle into 0 up to but not including 360, so -10 becomes 350. A tiny negative plus
    // 360 can round to 360 itself, which the last test turns into 0.
    auto wrap = [](float radians) {
        float degrees = radians * Mathf::Rad2Deg;
        if (degrees < 0.0f) {
            degrees += 360.0f;
        }
        return degrees >= 360.0f ? degrees - 360.0f : degrees;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

} // namespace Engine
