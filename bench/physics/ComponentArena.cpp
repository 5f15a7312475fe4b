/*
 * Builds the layout as scene objects in a Runtime and advances them one frame at a time. The
 * constructor installs the physics components and then builds the scene; from there Frame only
 * drives the runtime, and the local Walker and Flyer components steer their own objects from its
 * callbacks. Both read the layout through a pointer to the caller's object, so that object has to
 * outlive the arena.
 */
#include "bench/physics/ComponentArena.h"

#include "engine/core/LayerNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine::Bench {

namespace {

// Walks its circle of the layout with sweeps, every frame.
class Walker : public ComponentOf<Walker> {
public:
    // OnFrame uses this unchecked, so Build has to set it before the first frame runs.
    const ArenaLayout* Layout = nullptr;
    int Index = 0;

protected:
    void OnFrame() override
    {
        ++frame;
        const Vector3 target = Layout->WalkerPosition(Index, frame);
        // Measured from where the walker really is, not from its last target, so one held up by an
        // obstacle heads back to its circle on the next frame.
        const Vector3 delta = target - GetTransform().GetPosition();
        GetComponent<CharacterMotion>()->Move({delta.x, 0.0f, delta.z});
    }

private:
    int frame = 0;
};

// Flies for a while, then is launched again from its start.
class Flyer : public ComponentOf<Flyer> {
public:
    const ArenaLayout* Layout = nullptr;
    int Index = 0;

protected:
    void OnPhysicsStep() override
    {
        // Counted before the test, so the first test sees step 1. At step 0 flyers 0, 25, 50 and
        // so on would be relaunched at once.
        ++step;
        const ArenaLayout::Flyer& start = Layout->Flyers[static_cast<size_t>(Index)];
        if (ArenaLayout::FlightEnds(Index, step, GetTransform().GetPosition())) {
            GetTransform().SetPosition(start.Position);
            // Bounces have turned the velocity by now, so resetting the position alone would start
            // a different flight from the one in the layout.
            GetComponent<Rigidbody>()->SetVelocity(start.Velocity);
        }
    }

private:
    int step = 0;
};

} // namespace

ComponentArena::ComponentArena(const ArenaLayout& layout) : layout(layout), runtime(std::make_unique<Runtime>())
{
    PhysicsComponents::Install(*runtime);
    Build();
}

ComponentArena::~ComponentArena() = default;

void ComponentArena::Build()
{
    for (const ArenaLayout::Box& box : layout.Boxes) {
        SceneObject& object = runtime->CreateObject(box.Ground ? "Ground" : "Wall");
        object.SetLayer(LayerNames::Index(box.Ground ? "Ground" : "Wall"));
        object.GetTransform().SetPosition(box.Centre);
        object.AddComponent<BoxCollider>().Size = box.Size;
    }
    SceneObject& rock = runtime->CreateObject("Rock");
    rock.SetLayer(LayerNames::Index("Wall"));
    auto& mesh = rock.AddComponent<MeshCollider>();
    // The vertices are already world coordinates, so the object gets no position; setting one
    // would shift the rock. Rock must not be null here, which Make ensures.
    mesh.Vertices = layout.Rock->Vertices;
    mesh.Triangles.assign(layout.Rock->Indices.begin(), layout.Rock->Indices.end());
    for (const ArenaLayout::Trigger& trigger : layout.Triggers) {
        SceneObject& object = runtime->CreateObject(trigger.Pickup ? "Pickup" : "Bush");
        object.SetLayer(LayerNames::Index(trigger.Pickup ? "Pickup" : "Bush"));
        object.GetTransform().SetPosition(trigger.Centre);
        auto& collider = object.AddComponent<BoxCollider>();
        collider.Size = trigger.Size;
        collider.SetIsTrigger(true);
    }
    for (int i = 0; i < static_cast<int>(layout.WalkCentres.size()); ++i) {
        SceneObject& object = runtime->CreateObject("Walker");
        object.SetLayer(LayerNames::Index("Player"));
        // Starting at step 0 of the circle leaves only about 0.08 m for the first frame's move.
        object.GetTransform().SetPosition(layout.WalkerPosition(i, 0));
        object.AddComponent<CharacterMotion>();
        auto& walker = object.AddComponent<Walker>();
        walker.Layout = &layout;
        walker.Index = i;
    }
    for (int i = 0; i < static_cast<int>(layout.Flyers.size()); ++i) {
        const ArenaLayout::Flyer& start = layout.Flyers[static_cast<size_t>(i)];
        SceneObject& object = runtime->CreateObject("Projectile");
        object.SetLayer(LayerNames::Index("Projectile"));
        object.GetTransform().SetPosition(start.Position);
        auto& collider = object.AddComponent<SphereCollider>();
        collider.Radius = ArenaLayout::ProjectileRadius;
        collider.SetMaterial("Materials\\Bouncy");
        auto& body = object.AddComponent<Rigidbody>();
        body.SetMass(ArenaLayout::ProjectileMass);
        body.SetUseGravity(false);
        // At up to 60 m/s a projectile covers 1.2 m in one 0.02 s step, more than the 1 m
        // thickness of a wall, so testing end positions alone could miss it.
        body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
        body.SetSweptFlight(true);
        body.SetVelocity(start.Velocity);
        auto& flyer = object.AddComponent<Flyer>();
        flyer.Layout = &layout;
        flyer.Index = i;
    }
}

void ComponentArena::Frame()
{
    runtime->Frame(ArenaLayout::StepSeconds);
}

} // namespace Engine::Bench
