/*
 * Recreates the layout in a PhysicsServer and steps it in one of two ways. Step puts the walkers
 * straight onto their circles, while StepWithMoves has the server move them there first; both then
 * simulate, count and clear the contact events, and relaunch ended flights. Ids are stored in
 * layout order, so one index finds a walker or flyer in the layout and in the server.
 */
#include "bench/physics/ServerArena.h"

#include <string>

namespace Engine::Bench {

namespace {

PhysicMaterial Bouncy()
{
    return {0.0f, 1.0f, CombineRule::Minimum, CombineRule::Maximum};
}

} // namespace

ServerArena::ServerArena(const ArenaLayout& layout, Projectiles projectiles)
    : layout(layout), projectiles(projectiles), server(LoadLayers())
{
    Build();
}

// Called while the members are being initialised, so the server has its layers before Build looks
// them up by name.
PhysicsLayers ServerArena::LoadLayers()
{
    PhysicsLayers layers;
    layers.LoadFile(std::string(THICKET_DATA_DIR) + "/physics/layers.json");
    return layers;
}

void ServerArena::Build()
{
    const PhysicsLayers& layers = server.GetLayers();
    for (const ArenaLayout::Box& box : layout.Boxes) {
        ColliderDesc desc;
        desc.Shape = ShapeDesc::Box(box.Size);
        desc.Position = box.Centre;
        desc.Layer = layers.Index(box.Ground ? "Ground" : "Wall");
        server.CreateCollider(desc);
    }
    // No position is set, because the rock's vertices are already world coordinates.
    ColliderDesc rock;
    rock.Shape = ShapeDesc::FromMesh(layout.Rock);
    rock.Layer = layers.Index("Wall");
    server.CreateCollider(rock);
    for (const ArenaLayout::Trigger& trigger : layout.Triggers) {
        ColliderDesc desc;
        desc.Shape = ShapeDesc::Box(trigger.Size);
        desc.Position = trigger.Centre;
        desc.Trigger = true;
        desc.Layer = layers.Index(trigger.Pickup ? "Pickup" : "Bush");
        server.CreateCollider(desc);
    }
    for (size_t i = 0; i < layout.WalkCentres.size(); ++i) {
        CharacterDesc desc;
        desc.Position = layout.WalkerPosition(static_cast<int>(i), 0);
        desc.Radius = ArenaLayout::CapsuleRadius;
        desc.Height = ArenaLayout::CapsuleHeight;
        // The position is at the feet, so the capsule's middle lies half its height, 1 m, above
        // it.
        desc.Centre = {0.0f, ArenaLayout::CapsuleHeight * 0.5f, 0.0f};
        desc.Layer = layers.Index("Player");
        walkers.push_back(server.CreateCharacter(desc));
    }
    for (const ArenaLayout::Flyer& flyer : layout.Flyers) {
        BodyDesc body;
        body.Position = flyer.Position;
        body.Mass = ArenaLayout::ProjectileMass;
        body.UseGravity = false;
        body.Detection = CollisionDetectionMode::ContinuousDynamic;
        // Only this flag differs between the two kinds of projectile; both ask for continuous
        // detection.
        body.SweptFlight = projectiles == Projectiles::Swept;
        const BodyId id = server.CreateBody(body);
        ColliderDesc collider;
        collider.Shape = ShapeDesc::Sphere(ArenaLayout::ProjectileRadius);
        collider.Material = Bouncy();
        collider.Layer = layers.Index("Projectile");
        server.CreateCollider(collider, id);
        // Adds to a body that is still at rest, so the result is the launch velocity. Relaunch
        // sets the velocity instead, as its bodies are already moving.
        server.AddForce(id, flyer.Velocity, ForceMode::VelocityChange);
        flyers.push_back(id);
    }
}

void ServerArena::Relaunch()
{
    for (size_t i = 0; i < flyers.size(); ++i) {
        if (ArenaLayout::FlightEnds(static_cast<int>(i), step, server.GetBodyPosition(flyers[i]))) {
            server.SetBodyPose(flyers[i], layout.Flyers[i].Position, Quaternion::Identity());
            server.SetVelocity(flyers[i], layout.Flyers[i].Velocity);
        }
    }
}

void ServerArena::Step()
{
    ++step;
    for (size_t i = 0; i < walkers.size(); ++i) {
        server.SetCharacterPosition(walkers[i], layout.WalkerPosition(static_cast<int>(i), step));
    }
    server.Step(ArenaLayout::StepSeconds);
    // Read before ClearEvents empties the list; clearing at every step keeps the count to that
    // step alone.
    contacts = static_cast<int>(server.GetContactEvents().size());
    server.ClearEvents();
    Relaunch();
}

void ServerArena::MoveWalkers()
{
    for (size_t i = 0; i < walkers.size(); ++i) {
        // The counter hasn't been raised yet, so step + 1 is the step about to be simulated.
        const Vector3 target = layout.WalkerPosition(static_cast<int>(i), step + 1);
        const Vector3 delta = target - server.GetCharacterPosition(walkers[i]);
        server.MoveCharacter(walkers[i], {delta.x, 0.0f, delta.z}, ArenaLayout::StepSeconds);
    }
}

void ServerArena::StepWithMoves()
{
    // Has to come before the increment: after it, walkers would aim two steps ahead, about 0.16 m
    // instead of 0.08 m.
    MoveWalkers();
    ++step;
    server.Step(ArenaLayout::StepSeconds);
    contacts = static_cast<int>(server.GetContactEvents().size());
    server.ClearEvents();
    Relaunch();
}

} // namespace Engine::Bench
