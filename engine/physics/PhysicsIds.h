#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// A generation-checked handle into the physics server. The index names a slot;
// the generation is the one the slot had when the object took it, so a handle
// to a removed object never reaches the slot's next tenant. Ordering is by
// index, then generation: that is the order in which events are reported.
template <class Tag>
struct PhysicsId {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 is the null handle

    constexpr bool IsNull() const { return Generation == 0; }
    constexpr uint64_t Key() const { return (static_cast<uint64_t>(Index) << 32) | Generation; }
    constexpr bool operator==(const PhysicsId&) const = default;
    constexpr auto operator<=>(const PhysicsId&) const = default;
};

using ColliderId = PhysicsId<struct ColliderTag>;
using BodyId = PhysicsId<struct BodyTag>;
using CharacterId = PhysicsId<struct CharacterTag>;

} // namespace Engine
