#pragma once

#include "engine/core/SlotTable.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHandle.h"

#include <memory>

namespace Engine {

// Owns the built meshes and hands out generation-checked handles to them, so an
// agent that outlives its scene's mesh finds it gone instead of dangling.
class NavMeshRegistry {
public:
    // The registry the game's scenes register their meshes in.
    static NavMeshRegistry& Shared();

    NavMeshHandle Add(std::unique_ptr<NavMesh> mesh);
    // Null when the handle is null, stale or never issued here.
    NavMesh* Get(NavMeshHandle handle) const;
    // False when the handle named no live mesh.
    bool Remove(NavMeshHandle handle);
    int Count() const { return meshes.Count(); }

private:
    SlotTable<std::unique_ptr<NavMesh>, NavMeshHandle> meshes;
};

} // namespace Engine
