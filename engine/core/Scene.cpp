/*
 * Owns scene objects through a vector of slots, where each object remembers its own index. Adopt
 * appends and records that index, Release uses it to take an object out without a search, and
 * Compact later closes the gaps. Between Release and Compact the vector holds null entries, which
 * the readers here skip.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace Engine {

Scene::Scene(std::string sceneName, SceneKind sceneKind, Runtime* owner)
    : name(std::move(sceneName)), kind(sceneKind), runtime(owner)
{
}

Scene::~Scene()
{
    // The runtime has already run the hooks; free children before parents so
    // no transform points at a freed parent while it goes.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        // Resetting here also frees the objects while the physics world still exists; as a member
        // declared after objects, it would otherwise be destroyed first.
        it->reset();
    }
}

void Scene::SetPhysics(std::unique_ptr<IPhysicsWorld> world)
{
    physics = std::move(world);
}

std::vector<SceneObject*> Scene::GetRootObjects() const
{
    std::vector<SceneObject*> roots;
    for (const auto& object : objects) {
        if (object != nullptr && object->GetTransform().GetParent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

int Scene::GetObjectCount() const
{
    int count = 0;
    for (const auto& object : objects) {
        count += object != nullptr ? 1 : 0;
    }
    return count;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object)
{
    object->scene = this;
    object->sceneSlot = objects.size();
    objects.push_back(std::move(object));
    return *objects.back();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object)
{
    // The slot is used unchecked, so the object must belong to this scene. The move leaves null
    // behind, and other slots keep their indices.
    std::unique_ptr<SceneObject> owned = std::move(objects[object.sceneSlot]);
    object.scene = nullptr;
    needsCompaction = true;
    return owned;
}

void Scene::Compact()
{
    if (!needsCompaction) {
        return;
    }
    size_t kept = 0;
    for (auto& object : objects) {
        if (object != nullptr) {
            object->sceneSlot = kept;
            // With A, null, C, the object C moves from slot 2 to slot 1.
            objects[kept++] = std::move(object);
        }
    }
    objects.resize(kept);
    needsCompaction = false;
}

} // namespace Engine
