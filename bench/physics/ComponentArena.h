#pragma once

#include "bench/physics/ArenaLayout.h"
#include "engine/core/Runtime.h"

#include <memory>

namespace Engine::Bench {

// The arena built from components in a runtime, as a match scene is: box and
// mesh colliders, trigger boxes, walkers moving with CharacterMotion every
// frame, projectiles with Rigidbody and SphereCollider relaunched as a pool
// would. One Frame() is one 0.02 s frame with one physics step.
class ComponentArena {
public:
    explicit ComponentArena(const ArenaLayout& layout);
    ~ComponentArena();

    void Frame();

private:
    void Build();

    const ArenaLayout& layout;
    std::unique_ptr<Runtime> runtime;
};

} // namespace Engine::Bench
