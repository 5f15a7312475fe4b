#pragma once

#include "engine/physics/PhysicMaterialLibrary.h"
#include "engine/physics/PhysicsLayers.h"

#include <filesystem>

namespace Engine {

// The game's physics data, shared by every scene's world: the layers and
// their matrix ("physics/layers.json") and the physics materials by resource
// name ("physics/materials.json"), below the data folder.
class PhysicsData {
public:
    // Reads both files and gives the runtime the layer names. A bad file is
    // logged and leaves the built-in defaults; returns whether both were good.
    static bool Load(const std::filesystem::path& dataRoot);
    static bool IsLoaded();
    static const PhysicsLayers& Layers();
    static PhysicMaterialLibrary& Materials();
};

} // namespace Engine
