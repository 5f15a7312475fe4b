/*
 * Connects physics to a runtime: loads the shared physics data if needed, registers the component
 * types, then installs the factory that makes each scene's world.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/data/DataRoot.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void PhysicsComponents::Register(ComponentRegistry& registry)
{
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<MeshCollider>();
    registry.Register<Rigidbody>();
    registry.Register<CharacterMotion>();
}

void PhysicsComponents::Install(Runtime& runtime)
{
    if (!PhysicsData::IsLoaded()) {
        PhysicsData::Load(DataRoot::Get());
    }
    Register(runtime.Registry());
    // Layers() is asked for when a world is made, not when the factory is installed, so a later
    // reload of the physics data reaches worlds made after it.
    runtime.SetPhysicsWorldFactory([](Scene&) { return std::make_unique<PhysicsWorld>(PhysicsData::Layers()); });
}

} // namespace Engine
