#pragma once

#include "engine/core/SlotHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

// Values addressed by generation-checked handles (SlotHandle), for whatever a
// handle may outlive: scene objects, physics records, navigation meshes,
// routines. Every entry checks the handle, so a stale one reads as gone.
//
// When the generation changes, the one rule: a slot's generation is bumped
// when its value is removed, and only then. A handle therefore reads as gone
// from the moment its value is removed, and the slot's next value has a
// generation no earlier handle carries. 0 is the null handle, so the count
// goes from the largest value back to 1.
//
// Freed slots are reused last freed first, so the same adds and removes give
// the same handles. Values live in pages that never move: a pointer to a value
// stays good until the value is removed (Bullet keeps pointers to physics
// records, a coroutine to its routine's state), and a freed slot is reused
// without allocating. Main thread only.
template <class T, class H>
class SlotTable {
public:
    SlotTable() = default;
    ~SlotTable() { Clear(); }
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    template <class... Args>
    std::pair<H, T*> Emplace(Args&&... args)
    {
        const uint32_t index = TakeSlot();
        Slot& slot = SlotAt(index);
        Unpoison(slot);
        try {
            ::new (static_cast<void*>(slot.Storage)) T(std::forward<Args>(args)...);
        } catch (...) {
            Poison(slot);
            freeSlots.push_back(index);
            throw;
        }
        slot.Live = true;
        ++live;
        return {H{index, slot.Generation}, ValueOf(slot)};
    }

    // Null when the handle is null, stale or never issued here. The table's
    // constness covers its slots, not the values in them.
    T* Get(H handle) const
    {
        if (handle.IsNull() || handle.Index >= made) {
            return nullptr;
        }
        const Slot& slot = SlotAt(handle.Index);
        return slot.Live && slot.Generation == handle.Generation ? ValueOf(slot) : nullptr;
    }

    // Destroys the value; false when the handle named no live value.
    bool Remove(H handle)
    {
        T* value = Get(handle);
        if (value == nullptr) {
            return false;
        }
        Slot& slot = SlotAt(handle.Index);
        slot.Live = false;
        slot.Generation = slot.Generation == UINT32_MAX ? 1 : slot.Generation + 1;
        --live;
        freeSlots.push_back(handle.Index);
        value->~T();
        Poison(slot);
        return true;
    }

    // Live values in index order. A value the visit adds is visited if its
    // slot comes later; one it removes is not visited after.
    template <class F>
    void ForEach(F&& visit) const
    {
        for (uint32_t index = 0; index < made; ++index) {
            const Slot& slot = SlotAt(index);
            if (slot.Live) {
                visit(*ValueOf(slot));
            }
        }
    }

    int Count() const { return live; }

private:
    static constexpr uint32_t PageSize = 64;

    struct Slot {
        uint32_t Generation = 1;
        bool Live = false;
        alignas(T) std::byte Storage[sizeof(T)];
    };

    uint32_t TakeSlot()
    {
        if (!freeSlots.empty()) {
            const uint32_t index = freeSlots.back();
            freeSlots.pop_back();
            return index;
        }
        if (made % PageSize == 0) {
            pages.push_back(std::make_unique<Slot[]>(PageSize));
            for (uint32_t i = 0; i < PageSize; ++i) {
                Poison(pages.back()[i]);
            }
            // Room for every slot made to be free at once: a removal never allocates.
            freeSlots.reserve(pages.size() * PageSize);
        }
        return made++;
    }

    Slot& SlotAt(uint32_t index) const { return pages[index / PageSize][index % PageSize]; }
    static T* ValueOf(const Slot& slot)
    {
        return std::launder(reinterpret_cast<T*>(const_cast<std::byte*>(slot.Storage)));
    }

    void Clear()
    {
        for (uint32_t index = 0; index < made; ++index) {
            Slot& slot = SlotAt(index);
            if (slot.Live) {
                ValueOf(slot)->~T();
                slot.Live = false;
            }
            Unpoison(slot);
        }
    }

    // Under AddressSanitizer a removed value's memory reads as freed, as it
    // would if it had been given back to the heap.
    static void Poison([[maybe_unused]] Slot& slot)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(slot.Storage, sizeof(T));
#endif
    }
    static void Unpoison([[maybe_unused]] Slot& slot)
    {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(slot.Storage, sizeof(T));
#endif
    }

    std::vector<std::unique_ptr<Slot[]>> pages;
    uint32_t made = 0;
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

} // namespace Engine
