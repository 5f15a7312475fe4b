#pragma once

#include "engine/core/ComponentOf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Animation parameters of a character, addressed by identifiers computed once
// from their names (StringToHash), and the override set that picks the clips
// (one per weapon family). A trigger stays set until something consumes or
// resets it. Unknown parameters read as false and 0.
class Animator : public ComponentOf<Animator> {
public:
    std::string OverrideSet; // "" uses the base clips
    float Speed = 1.0f;

    template <class F>
    static void Fields(F& f)
    {
        f("OverrideSet", &Animator::OverrideSet);
        f("Speed", &Animator::Speed);
    }

    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    // True once per SetTrigger: what plays the animation takes it.
    bool ConsumeTrigger(int id);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    void SetOverrideSet(std::string_view name) { OverrideSet = name; }
    const std::string& GetOverrideSet() const { return OverrideSet; }

private:
    struct Parameter {
        int Id = 0;
        float Value = 0.0f; // bools and triggers as 0 or 1
    };
    Parameter& Slot(int id);
    Parameter* Find(int id);
    const Parameter* Find(int id) const;

    std::vector<Parameter> parameters;
};

} // namespace Engine
