#pragma once

#include "engine/physics/PhysicMaterial.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Physics materials by resource name ("Materials\Bouncy"), read from the game's
// data. A bad file or entry is logged with the file and entry named; what was
// read before stays.
class PhysicMaterialLibrary {
public:
    // Adds or replaces the materials of a file; false when the file cannot be
    // read or is not a materials object (nothing changes then).
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view text, std::string_view sourceName);

    void Set(const std::string& name, const PhysicMaterial& material);
    const PhysicMaterial* Find(std::string_view name) const;
    // Throws std::out_of_range (empty message) for an unknown name.
    const PhysicMaterial& Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    int Count() const { return static_cast<int>(materials.size()); }

private:
    std::map<std::string, PhysicMaterial, std::less<>> materials;
};

} // namespace Engine
