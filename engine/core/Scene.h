#pragma once

#include "engine/core/PhysicsSeam.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;
class Runtime;

enum class SceneKind {
    Loaded,     // built from data by a scene load, replaced by the next load
    Persistent, // objects kept across scene loads
    Templates,  // trees outside every scene: never stepped, no hooks
};

// Owns its objects (children included) in creation order.
class Scene {
public:
    Scene(std::string sceneName, SceneKind sceneKind, Runtime* owner);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return name; }
    SceneKind GetKind() const { return kind; }
    bool IsLive() const { return kind != SceneKind::Templates; }
    Runtime* GetRuntime() const { return runtime; }

    IPhysicsWorld* GetPhysics() const { return physics.get(); }
    void SetPhysics(std::unique_ptr<IPhysicsWorld> world);

    // Objects in creation order; entries of objects freed this frame are null.
    const std::vector<std::unique_ptr<SceneObject>>& GetObjects() const { return objects; }
    std::vector<SceneObject*> GetRootObjects() const;
    int GetObjectCount() const;

private:
    friend class Runtime;
    friend class SceneObject;

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);
    void Compact();

    std::string name;
    SceneKind kind;
    Runtime* runtime;
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::unique_ptr<IPhysicsWorld> physics;
    bool needsCompaction = false;
};

} // namespace Engine
