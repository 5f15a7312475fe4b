#include "engine/core/Object.h"

#include <vector>

namespace Engine {

namespace {

struct Slot {
    Object* Target = nullptr;
    uint32_t Generation = 1;
};

// Only the main thread creates and frees objects, so the table takes no lock.
struct HandleTable {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    int live = 0;

    Handle Allocate(Object* object)
    {
        uint32_t index = 0;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].Target = object;
        ++live;
        return {index, slots[index].Generation};
    }

    void Release(Handle handle)
    {
        Slot& slot = slots[handle.Index];
        slot.Target = nullptr;
        slot.Generation = slot.Generation == UINT32_MAX ? 1 : slot.Generation + 1;
        freeSlots.push_back(handle.Index);
        --live;
    }

    Object* Resolve(Handle handle) const
    {
        if (handle.Generation == 0 || handle.Index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[handle.Index];
        return slot.Generation == handle.Generation ? slot.Target : nullptr;
    }
};

HandleTable& Table()
{
    static HandleTable table;
    return table;
}

} // namespace

Object::Object() : handle(Table().Allocate(this)) {}

Object::~Object()
{
    Table().Release(handle);
}

bool Object::IsAlive(Handle handle)
{
    return Table().Resolve(handle) != nullptr;
}

Object* Object::Resolve(Handle handle)
{
    return Table().Resolve(handle);
}

int Object::LiveCount()
{
    return Table().live;
}

} // namespace Engine
