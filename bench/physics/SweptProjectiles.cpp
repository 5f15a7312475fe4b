/*
 * Moves projectiles with sphere casts instead of rigid bodies. The constructor copies the launch
 * states into positions and velocities, and each Step puts any flight that has ended back to its
 * start, then flies all of them. The server is only queried, so the state lives here.
 */
#include "bench/physics/SweptProjectiles.h"

#include <algorithm>

namespace Engine::Bench {

namespace {

// Gap kept to a surface after a hit, so that the next sweep starts clear of it.
constexpr float Skin = 1e-3f;

} // namespace

SweptProjectiles::SweptProjectiles(PhysicsServer& server, const std::vector<ArenaLayout::Flyer>& starts)
    : server(server), starts(starts)
{
    for (const ArenaLayout::Flyer& flyer : starts) {
        positions.push_back(flyer.Position);
        velocities.push_back(flyer.Velocity);
    }
    const int projectile = server.GetLayers().Index("Projectile");
    filter.LayerMask = server.GetLayers().CollisionMask(projectile);
    // Triggers don't reflect a projectile; it flies through them.
    filter.IncludeTriggers = false;
}

void SweptProjectiles::Step(int step)
{
    hits = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        if (ArenaLayout::FlightEnds(static_cast<int>(i), step, positions[i])) {
            positions[i] = starts[i].Position;
            velocities[i] = starts[i].Velocity;
        }
        Fly(i);
    }
}

void SweptProjectiles::Fly(size_t index)
{
    Vector3& position = positions[index];
    Vector3& velocity = velocities[index];
    float remaining = ArenaLayout::StepSeconds;
    for (int bounce = 0; bounce < MostBouncesPerStep && remaining > 0.0f; ++bounce) {
        const float speed = velocity.Magnitude();
        if (speed <= 0.0f) {
            return;
        }
        QueryHit hit;
        const Vector3 direction = velocity / speed;
        if (!server.SphereCast(position, ArenaLayout::ProjectileRadius, direction, speed * remaining, hit, filter)) {
            position += velocity * remaining;
            return;
        }
        // The clamp keeps a hit closer than the skin from moving the sphere backwards. At speed
        // 10, a hit at 0.05 gives a travel of 0.049 and uses up 0.0049 s of the step.
        const float travel = std::max(0.0f, hit.Distance - Skin);
        position += direction * travel;
        velocity = Vector3::Reflect(velocity, hit.Normal);
        remaining -= travel / speed;
        ++hits;
    }
}

} // namespace Engine::Bench
