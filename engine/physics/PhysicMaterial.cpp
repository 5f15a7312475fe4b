/*
 * Looks surface materials up by resource name in the shared physics data and blends the
 * coefficients of two surfaces into one. Friction and bounciness go through the same Combine, each
 * with its own pair of rules.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsData.h"

#include <algorithm>

namespace Engine {

const PhysicMaterial* PhysicMaterial::Load(std::string_view resourceName)
{
    const PhysicMaterial* found = PhysicsData::Materials().Find(resourceName);
    if (found == nullptr) {
        Log::Warning(Format("Physics: no physics material \"{}\"; the default surface is used", resourceName));
    }
    return found;
}

float PhysicMaterial::Combine(float a, CombineRule ruleA, float b, CombineRule ruleB)
{
    // The enumerators' order is the priority, so reordering CombineRule changes the results.
    // Average with 0.6 against Multiply with 0.5 picks Multiply and gives 0.3.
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
