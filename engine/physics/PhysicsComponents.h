#pragma once

namespace Engine {

class ComponentRegistry;
class Runtime;

// Puts physics into a runtime: the component types for data files
// ("BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
// "Rigidbody", "CharacterMotion") and a physics world for every scene.
class PhysicsComponents {
public:
    static void Register(ComponentRegistry& registry);
    // Loads the physics data below the data folder first (once), so that the
    // layer names are known before any scene is read.
    static void Install(Runtime& runtime);
};

} // namespace Engine
