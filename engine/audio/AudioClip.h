#pragma once

#include "engine/core/Fields.h"

#include <string>

namespace Engine {

// A sound by its name among the clips the backend loaded (the file name
// without extension: "ui_click"). Data files write it as that name.
struct AudioClip {
    std::string Name;

    bool IsSet() const { return !Name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

template <>
struct FieldTraits<AudioClip> {
    static void Read(AudioClip& out, const DataValue& value, ReadContext&)
    {
        out.Name = value.IsNull() ? std::string() : value.AsString();
    }
    static void Copy(const AudioClip& source, AudioClip& target, const CloneContext&) { target = source; }
};

} // namespace Engine
