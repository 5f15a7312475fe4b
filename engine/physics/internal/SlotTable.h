#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::PhysicsInternal {

// Records addressed by generation-checked ids. Records live behind pointers
// so that Bullet objects can keep a stable pointer to theirs. Freed slots are
// reused last-freed first, which keeps id assignment deterministic.
template <class T, class Id>
class SlotTable {
public:
    template <class... Args>
    std::pair<Id, T*> Emplace(Args&&... args)
    {
        uint32_t index = 0;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[index];
        slot.value = std::make_unique<T>(std::forward<Args>(args)...);
        const Id id{index, slot.generation};
        return {id, slot.value.get()};
    }

    T* Get(Id id) const
    {
        if (id.IsNull() || id.Index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[id.Index];
        return slot.generation == id.Generation ? slot.value.get() : nullptr;
    }

    void Remove(Id id)
    {
        if (Get(id) == nullptr) {
            return;
        }
        Slot& slot = slots[id.Index];
        slot.value.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        freeSlots.push_back(id.Index);
    }

    // Live records in index order.
    template <class F>
    void ForEach(F&& visit) const
    {
        for (const Slot& slot : slots) {
            if (slot.value) {
                visit(*slot.value);
            }
        }
    }

    int Count() const { return static_cast<int>(slots.size() - freeSlots.size()); }

private:
    struct Slot {
        std::unique_ptr<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
};

} // namespace Engine::PhysicsInternal
