#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {

float PhysicMaterial::Combine(float a, CombineRule ruleA, float b, CombineRule ruleB)
{
    switch (std::max(ruleA, ruleB)) {
    case CombineRule::Average:
        return 0.5f * (a + b);
    case CombineRule::Minimum:
        return std::min(a, b);
    case CombineRule::Multiply:
        return a * b;
    case CombineRule::Maximum:
        return std::max(a, b);
    }
    return 0.5f * (a + b);
}

float PhysicMaterial::CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b)
{
    return Combine(a.Friction, a.FrictionCombine, b.Friction, b.FrictionCombine);
}

float PhysicMaterial::CombinedBounciness(const PhysicMaterial& a, const PhysicMaterial& b)
{
    return Combine(a.Bounciness, a.BounceCombine, b.Bounciness, b.BounceCombine);
}

} // namespace Engine
