/*
 * Provides the three-float vector and the geometry built on it: products, interpolation, angles
 * and projections. The larger operations are composed from the smaller ones, with Dot, Cross and
 * SqrMagnitude underneath. Those that divide by a length test for very short vectors first and
 * return a plain result instead of NaN. Angles are in degrees, and their sign follows the
 * left-handed frame.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine {

// Three floats with y up; the arena is the x-z plane. Left-handed like the
// game's data: forward is +z, right is +x, and a positive turn about y goes
// from forward toward right (clockwise seen from above).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison by component; a vector holding NaN is not even equal to itself.
    constexpr bool operator==(const Vector3& o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Needs no square root, so it suits comparisons against a squared limit, as in ClampMagnitude.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Zero for vectors too short to have a direction.
    Vector3 Normalized() const
    {
        const float length = Magnitude();
        return length > 1e-5f ? *this / length : Zero();
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs, and swapping them negates it. Cross(Up(),
    // Forward()) is Right(). Parallel inputs give zero.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0..1 extrapolates: t = 2 lands as far beyond b as b is from a.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance)
    {
        const Vector3 delta = target - current;
        const float distance = delta.Magnitude();
        // Returning target itself prevents overshoot and lets callers reach it exactly. The zero
        // test matters when maxDistance is negative, where the division below would otherwise be
        // by zero.
        if (distance <= maxDistance || distance == 0.0f) {
            return target;
        }
        // From the origin toward (10,0,0) with maxDistance 3 this gives (3,0,0). A negative
        // maxDistance moves away from the target.
        return current + delta / distance * maxDistance;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength)
    {
        const float sqr = v.SqrMagnitude();
        // The square root is taken only when v is too long, and a zero v never reaches the
        // division. (6,8,0) limited to 5 becomes (3,4,0).
        return sqr > maxLength * maxLength ? v / std::sqrt(sqr) * maxLength : v;
    }
    // Unsigned angle in degrees; 0 when either vector has no direction.
    static float Angle(const Vector3& from, const Vector3& to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) {
            return 0.0f;
        }
        // Rounding can carry the quotient slightly outside -1..1, where acos returns NaN.
        const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(cosine) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to`, positive when the turn runs clockwise about `axis`
    // in this left-handed frame (from forward toward right about up).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
    {
        const float angle = Angle(from, to);
        // Forward to right about up has cross product (0,1,0), giving +90; the reverse gives -90.
        // When the cross product is zero the angle stays positive, so opposite vectors give +180.
        return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
    }
    static Vector3 Project(const Vector3& v, const Vector3& onNormal)
    {
        const float sqr = onNormal.SqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector. Projecting
        // (3,4,0) onto (2,0,0) scales it by 6/4 to (3,0,0).
        return sqr < 1e-15f ? Zero() : onNormal * (Dot(v, onNormal) / sqr);
    }
    // Subtracts the part along the normal, so a near-zero normal leaves v unchanged.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    // The normal must have unit length, but its sign does not matter because it enters twice.
    // (1,-1,0) against (0,1,0) reflects to (1,1,0).
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal)
    {
        return direction - normal * (2.0f * Dot(direction, normal));
    }
};

constexpr Vector3 operator*(float s, const Vector3& v)
{
    return v * s;
}

} // namespace Engine
