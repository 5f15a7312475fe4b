#pragma once

#include "bench/physics/ArenaLayout.h"

#include <memory>
#include <vector>

class btCollisionObject;
class btRigidBody;

namespace Engine::Bench {

// The same arena in a plain Bullet world with Bullet's defaults: the
// reference the server is measured against. Walkers are kinematic bodies
// placed on their circles; projectiles are CCD spheres. Only collision groups
// are set, so that it does the same pairs of work as the server.
class PlainBulletArena {
public:
    explicit PlainBulletArena(const ArenaLayout& layout);
    ~PlainBulletArena();

    void Step();

private:
    struct Parts;

    void Build();
    void AddStatic(btCollisionObject* object, int group, int mask);
    void Relaunch();

    const ArenaLayout& layout;
    std::unique_ptr<Parts> parts;
    std::vector<btRigidBody*> walkers;
    std::vector<btRigidBody*> flyers;
    int step = 0;
};

} // namespace Engine::Bench
