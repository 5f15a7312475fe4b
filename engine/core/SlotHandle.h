#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// Names a value in a SlotTable: the slot's index and the generation the slot
// had when the value took it (see SlotTable for when generations change).
// Generation 0 is the null handle. Handles order by index, then generation.
// The tag keeps handles into different tables apart.
template <class Tag>
struct SlotHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0;

    constexpr bool IsNull() const { return Generation == 0; }
    // Index and generation in one number, for keys and sorting.
    constexpr uint64_t Key() const { return (static_cast<uint64_t>(Index) << 32) | Generation; }
    constexpr bool operator==(const SlotHandle&) const = default;
    constexpr auto operator<=>(const SlotHandle&) const = default;
};

} // namespace Engine
