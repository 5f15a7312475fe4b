/*
 * Builds the layout directly in a Bullet world and steps it on the shared schedule of walks and
 * relaunches. Parts owns the world, the shapes and the objects, while walkers and flyers are plain
 * pointers into it, in layout order. Each Step places the walkers, simulates once and then
 * relaunches the flights that have ended. The layout has to outlive the arena, since both the
 * stepping and the rock's mesh data read from it.
 */
#include "bench/physics/PlainBulletArena.h"

#include <btBulletDynamicsCommon.h>

namespace Engine::Bench {

namespace {

// Groups that mirror the game's layer matrix where it changes the work.
enum Group : int {
    // Bullet pairs two objects only if each one's mask contains the other's group, so a change to
    // one mask needs its counterpart. As set in Build, projectiles meet statics and players,
    // players also meet triggers, and projectiles never meet each other.
    StaticGroup = 1 << 0,
    PlayerGroup = 1 << 1,
    ProjectileGroup = 1 << 2,
    TriggerGroup = 1 << 3,
};

btVector3 ToBullet(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

btTransform At(const Vector3& position)
{
    return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

} // namespace

// Member order matters: the dispatcher points to the configuration and the world to all four
// before it. Destruction runs in reverse, so the world goes before what it uses.
struct PlainBulletArena::Parts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btAlignedObjectArray<btCollisionShape*> shapes;
    btAlignedObjectArray<btCollisionObject*> objects;
    btTriangleIndexVertexArray* rockMesh = nullptr;

    ~Parts()
    {
        // The world holds plain pointers, so objects leave it before they are deleted. Going
        // backwards keeps the remaining indices valid as the array shrinks.
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
        }
        for (int i = 0; i < objects.size(); ++i) {
            delete objects[i];
        }
        // Shapes go after the objects that point to them, and the mesh data after the shape built
        // on it.
        for (int i = 0; i < shapes.size(); ++i) {
            delete shapes[i];
        }
        delete rockMesh;
    }

    template <class T>
    T* Keep(T* shape)
    {
        // Takes ownership, so each shape is passed in once, even when many bodies share it; a
        // second call would delete it twice.
        shapes.push_back(shape);
        return shape;
    }
};

PlainBulletArena::PlainBulletArena(const ArenaLayout& layout) : layout(layout), parts(std::make_unique<Parts>())
{
    parts->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    Build();
}

PlainBulletArena::~PlainBulletArena() = default;

void PlainBulletArena::AddStatic(btCollisionObject* object, int group, int mask)
{
    // Bullet multiplies the two surfaces' values by default: 1 * 1 keeps a projectile's full
    // bounce, and 0.6 * 0 leaves it without friction.
    object->setRestitution(1.0f);
    object->setFriction(0.6f);
    parts->objects.push_back(object);
    parts->world.addCollisionObject(object, group, mask);
}

void PlainBulletArena::Build()
{
    // As with Bullet's default groups, static and kinematic objects never pair.
    const int staticMask = ProjectileGroup;
    for (const ArenaLayout::Box& box : layout.Boxes) {
        auto* object = new btCollisionObject();
        // Bullet boxes take half extents: the 60 x 1 x 60 ground becomes 30 x 0.5 x 30.
        object->setCollisionShape(parts->Keep(new btBoxShape(ToBullet(box.Size) * 0.5f)));
        object->setWorldTransform(At(box.Centre));
        AddStatic(object, StaticGroup, staticMask);
    }
    const TriangleMesh& rock = *layout.Rock;
    // Bullet keeps pointers into the layout's arrays instead of copying them. The cast relies on
    // btScalar being float and on Vector3 starting with x, y and z in a row; the stride covers the
    // rest.
    parts->rockMesh = new btTriangleIndexVertexArray(
        static_cast<int>(rock.Indices.size() / 3), reinterpret_cast<int*>(const_cast<uint32_t*>(rock.Indices.data())),
        3 * sizeof(uint32_t), static_cast<int>(rock.Vertices.size()),
        reinterpret_cast<btScalar*>(const_cast<Vector3*>(rock.Vertices.data())), sizeof(Vector3));
    auto* rockObject = new btCollisionObject();
    rockObject->setCollisionShape(parts->Keep(new btBvhTriangleMeshShape(parts->rockMesh, true)));
    AddStatic(rockObject, StaticGroup, staticMask);
    for (const ArenaLayout::Trigger& trigger : layout.Triggers) {
        auto* object = new btCollisionObject();
        object->setCollisionShape(parts->Keep(new btBoxShape(ToBullet(trigger.Size) * 0.5f)));
        object->setWorldTransform(At(trigger.Centre));
        // Overlaps are still found, but the solver doesn't push anything apart.
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        AddStatic(object, TriggerGroup, PlayerGroup);
    }
    // Bullet's capsule height excludes the caps: 2.0 - 2 * 0.5 = 1.0.
    btCollisionShape* capsule = parts->Keep(
        new btCapsuleShape(ArenaLayout::CapsuleRadius, ArenaLayout::CapsuleHeight - 2.0f * ArenaLayout::CapsuleRadius));
    for (size_t i = 0; i < layout.WalkCentres.size(); ++i) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, capsule);
        auto* body = new btRigidBody(info);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
        // WalkerPosition gives the feet, while the capsule's origin is its middle, 1 m higher.
        body->setWorldTransform(At(layout.WalkerPosition(static_cast<int>(i), 0) + Vector3(0.0f, 1.0f, 0.0f)));
        parts->objects.push_back(body);
        parts->world.addRigidBody(body, PlayerGroup, ProjectileGroup | TriggerGroup);
        walkers.push_back(body);
    }
    btCollisionShape* sphere = parts->Keep(new btSphereShape(ArenaLayout::ProjectileRadius));
    btVector3 inertia(0, 0, 0);
    sphere->calculateLocalInertia(ArenaLayout::ProjectileMass, inertia);
    for (const ArenaLayout::Flyer& flyer : layout.Flyers) {
        btRigidBody::btRigidBodyConstructionInfo info(ArenaLayout::ProjectileMass, nullptr, sphere, inertia);
        info.m_restitution = 1.0f;
        info.m_friction = 0.0f;
        auto* body = new btRigidBody(info);
        body->setWorldTransform(At(flyer.Position));
        // Must be set before addRigidBody, which otherwise gives the body the world's gravity.
        body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
        body->setLinearVelocity(ToBullet(flyer.Velocity));
        // The sweep starts above 0.075 m of motion per step; even the slowest launch, 30 m/s,
        // covers 0.6 m.
        body->setCcdMotionThreshold(ArenaLayout::ProjectileRadius * 0.5f);
        body->setCcdSweptSphereRadius(ArenaLayout::ProjectileRadius);
        parts->objects.push_back(body);
        parts->world.addRigidBody(body, ProjectileGroup, StaticGroup | PlayerGroup);
        flyers.push_back(body);
    }
}

void PlainBulletArena::Step()
{
    ++step;
    for (size_t i = 0; i < walkers.size(); ++i) {
        walkers[i]->setWorldTransform(At(layout.WalkerPosition(static_cast<int>(i), step) + Vector3(0.0f, 1.0f, 0.0f)));
    }
    // With zero substeps Bullet advances exactly once by the time given, without splitting it or
    // carrying a remainder over.
    parts->world.stepSimulation(ArenaLayout::StepSeconds, 0);
    Relaunch();
}

void PlainBulletArena::Relaunch()
{
    for (size_t i = 0; i < flyers.size(); ++i) {
        btRigidBody& body = *flyers[i];
        const btVector3& at = body.getWorldTransform().getOrigin();
        if (ArenaLayout::FlightEnds(static_cast<int>(i), step, {at.x(), at.y(), at.z()})) {
            body.setWorldTransform(At(layout.Flyers[i].Position));
            // Bullet keeps this transform separately; left alone, it would still describe where
            // the last flight ended.
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.setLinearVelocity(ToBullet(layout.Flyers[i].Velocity));
            body.activate(true);
        }
    }
}

} // namespace Engine::Bench
