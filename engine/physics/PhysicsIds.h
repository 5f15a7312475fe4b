#pragma once

#include "engine/core/SlotHandle.h"

namespace Engine {

// Generation-checked handles into the physics server (see SlotTable), so a
// handle to a removed object never reaches the slot's next tenant. Ordering is
// by index, then generation: that is the order in which events are reported.
template <class Tag>
using PhysicsId = SlotHandle<Tag>;

using ColliderId = PhysicsId<struct ColliderTag>;
using BodyId = PhysicsId<struct BodyTag>;
using CharacterId = PhysicsId<struct CharacterTag>;

} // namespace Engine
