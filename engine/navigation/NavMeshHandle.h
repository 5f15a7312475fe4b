#pragma once

#include "engine/core/SlotHandle.h"

namespace Engine {

class NavMesh;

// Names a mesh in a NavMeshRegistry; an old handle to a removed mesh reads as
// gone instead of reaching a new one (see SlotTable).
using NavMeshHandle = SlotHandle<NavMesh>;

} // namespace Engine
