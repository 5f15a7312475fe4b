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
    if (mesh == nullptr) {
        throw std::invalid_argument("NavMeshRegistry::Add: no mesh");
    }
    uint32_t index = 0;
    if (freeSlots.empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[index].Mesh = std::move(mesh);
    return {index, slots[index].Generation};
}

NavMesh* NavMeshRegistry::Get(NavMeshHandle handle) const
{
    if (handle.IsNull() || handle.Index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[handle.Index];
    return slot.Generation == handle.Generation ? slot.Mesh.get() : nullptr;
}

bool NavMeshRegistry::Remove(NavMeshHandle handle)
{
    if (Get(handle) == nullptr) {
        return false;
    }
    Slot& slot = slots[handle.Index];
    slot.Mesh.reset();
    // Generation 0 means null, so the count skips it when it wraps.
    slot.Generation = slot.Generation == UINT32_MAX ? 1 : slot.Generation + 1;
    freeSlots.push_back(handle.Index);
    return true;
}

int NavMeshRegistry::Count() const
{
    return static_cast<int>(slots.size() - freeSlots.size());
}

} // namespace Engine
