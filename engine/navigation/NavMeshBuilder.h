#pragma once

// Builds a NavMesh with Recast; internal to the navigation library.

#include "engine/navigation/NavMesh.h"

#include <memory>

namespace Engine {

class NavMeshBuilder {
public:
    static std::unique_ptr<NavMesh> Build(const NavMeshInput& input, const NavMeshBuildSettings& settings);
    static void Validate(const NavMeshBuildSettings& settings);
};

} // namespace Engine
