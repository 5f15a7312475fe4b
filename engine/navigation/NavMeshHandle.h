#pragma once

#include <cstdint>

namespace Engine {

// Names a mesh in a NavMeshRegistry. A removed mesh bumps its slot's
// generation, so an old handle reads as gone instead of reaching a new mesh.
struct NavMeshHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 is the null handle

    constexpr bool IsNull() const { return Generation == 0; }
    constexpr bool operator==(const NavMeshHandle&) const = default;
};

} // namespace Engine
