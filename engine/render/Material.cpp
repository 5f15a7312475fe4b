/*
 * Maps property names to floats: two names have their own fields, and others go to a list searched
 * in order.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::SetFloat(std::string_view name, float value)
{
    // Writing the field keeps code that reads Transparency directly in step.
    if (name == "_Transparency") {
        Transparency = value;
        return;
    }
    if (name == "_Emission") {
        Emission = value;
        return;
    }
    for (auto& entry : otherFloats) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    otherFloats.emplace_back(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const
{
    if (name == "_Transparency") {
        return Transparency;
    }
    if (name == "_Emission") {
        return Emission;
    }
    for (const auto& entry : otherFloats) {
        if (entry.first == name) {
            return entry.second;
        }
    }
    // An unset name reads as 0, the same as one set to 0.
    return 0.0f;
}

} // namespace Engine
