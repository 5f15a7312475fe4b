/*
 * Keeps bools, floats and triggers as float values in one list, searched by id. The setters add a
 * missing parameter through Slot, while the readers and ResetTrigger use Find and add nothing. A
 * bool, a float and a trigger with the same id share one value.
 */
#include "engine/render/Animator.h"

#include <algorithm>

namespace Engine {

int Animator::StringToHash(std::string_view name)
{
    // 32-bit FNV-1a: stable across runs and builds, so ids may be stored.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the ids.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash);
}

Animator::Parameter& Animator::Slot(int id)
{
    if (Parameter* found = Find(id)) {
        return *found;
    }
    // The reference is good only until the next parameter is added, as the vector may then move
    // its elements.
    return parameters.emplace_back(Parameter{id, 0.0f});
}

Animator::Parameter* Animator::Find(int id)
{
    const auto found =
        std::find_if(parameters.begin(), parameters.end(), [id](const Parameter& p) { return p.Id == id; });
    return found != parameters.end() ? &*found : nullptr;
}

const Animator::Parameter* Animator::Find(int id) const
{
    return const_cast<Animator*>(this)->Find(id);
}

void Animator::SetBool(int id, bool value)
{
    Slot(id).Value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const
{
    const Parameter* parameter = Find(id);
    return parameter != nullptr && parameter->Value != 0.0f;
}

void Animator::SetFloat(int id, float value)
{
    Slot(id).Value = value;
}

float Animator::GetFloat(int id) const
{
    const Parameter* parameter = Find(id);
    return parameter != nullptr ? parameter->Value : 0.0f;
}

void Animator::SetTrigger(int id)
{
    Slot(id).Value = 1.0f;
}

void Animator::ResetTrigger(int id)
{
    if (Parameter* parameter = Find(id)) {
        parameter->Value = 0.0f;
    }
}

bool Animator::IsTriggerSet(int id) const
{
    return GetBool(id);
}

bool Animator::ConsumeTrigger(int id)
{
    const bool set = IsTriggerSet(id);
    // Reset after reading, so several SetTrigger calls before this one count as one.
    ResetTrigger(id);
    return set;
}

} // namespace Engine
