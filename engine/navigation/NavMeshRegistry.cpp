/*
 * Stores meshes in a slot table and looks them up by handle, so callers can keep handles rather
 * than pointers.
 */
#include "engine/navigation/NavMeshRegistry.h"

#include <stdexcept>

namespace Engine {

NavMeshRegistry& NavMeshRegistry::Shared()
{
    static NavMeshRegistry registry;
    return registry;
}

NavMeshHandle NavMeshRegistry::Add(std::unique_ptr<NavMesh> mesh)
{
    // With null refused here, a null from Get means that the handle is dead.
    if (mesh == nullptr) {
        throw std::invalid_argument("NavMeshRegistry::Add: no mesh");
    }
    return meshes.Emplace(std::move(mesh)).first;
}

NavMesh* NavMeshRegistry::Get(NavMeshHandle handle) const
{
    const std::unique_ptr<NavMesh>* mesh = meshes.Get(handle);
    return mesh != nullptr ? mesh->get() : nullptr;
}

bool NavMeshRegistry::Remove(NavMeshHandle handle)
{
    return meshes.Remove(handle);
}

} // namespace Engine
