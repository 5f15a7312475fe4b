#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// How two colliders' coefficients meet. When the two sides ask for different
// rules, the later one in this list wins (Maximum over Multiply over Minimum
// over Average).
enum class CombineRule : uint8_t { Average, Minimum, Multiply, Maximum };

// Surface values of a collider. The default is the engine's default surface.
struct PhysicMaterial {
    float Friction = 0.6f;
    float Bounciness = 0.0f;
    CombineRule FrictionCombine = CombineRule::Average;
    CombineRule BounceCombine = CombineRule::Average;

    bool operator==(const PhysicMaterial&) const = default;

    // The game's material of that resource name ("Materials\Bouncy"), or none
    // (logged) when the physics data has no such material.
    static const PhysicMaterial* Load(std::string_view resourceName);

    static float Combine(float a, CombineRule ruleA, float b, CombineRule ruleB);
    static float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b);
    static float CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b);
};

} // namespace Engine
