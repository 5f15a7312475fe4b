// Deferred destruction: requests collect during the frame and run at its end.
#include "engine/core/HookGuard.h"
#include "engine/core/Runtime.h"

namespace Engine {

using Detail::Guarded;

// Marks inactive children too, so a later Destroy on a descendant finds it pending and queues
// nothing: it goes with its parent. RunStartQueue also skips the components of marked objects.
void Runtime::MarkPendingDestroy(SceneObject& object)
{
    object.pendingDestroy = true;
    for (Transform* child : object.GetTransform().GetChildren()) {
        MarkPendingDestroy(child->GetSceneObject());
    }
}

void Runtime::Destroy(SceneObject& object, float delaySeconds)
{
    // The object is not marked while it waits: with a delay of 2 at SinceStart 10 it stays an
    // ordinary object until 12, and DestroyNow marks it then. Zero and negative delays take the
    // immediate path below.
    if (delaySeconds > 0.0f) {
        delayedDestroys.push_back({object.GetHandle(), clock.SinceStart + delaySeconds});
        return;
    }
    if (!object.IsPendingDestroy()) {
        MarkPendingDestroy(object);
        destroyQueue.push_back(object.GetHandle());
    }
}

void Runtime::Destroy(Component& component, float delaySeconds)
{
    if (delaySeconds > 0.0f) {
        delayedDestroys.push_back({component.GetHandle(), clock.SinceStart + delaySeconds});
        return;
    }
    // Components have no pending flag, so the same one can be queued twice. Handles are stored
    // rather than pointers because the target may be freed before its turn comes.
    destroyQueue.push_back(component.GetHandle());
}

void Runtime::PromoteDueDestroys()
{
    // Removes by moving the last entry into the gap, so i stays put to test the moved entry. The
    // order of requests is not kept: with A, B and C all due, they are queued as A, C, B.
    for (size_t i = 0; i < delayedDestroys.size();) {
        if (delayedDestroys[i].DueTime <= clock.SinceStart) {
            destroyQueue.push_back(delayedDestroys[i].Target);
            delayedDestroys[i] = delayedDestroys.back();
            delayedDestroys.pop_back();
        } else {
            ++i;
        }
    }
}

void Runtime::ProcessDestroyQueue()
{
    PromoteDueDestroys();
    std::vector<Handle> batch;
    while (!destroyQueue.empty()) {
        // Hooks run below may call Destroy and grow destroyQueue, so the loop walks a separate
        // batch. The outer loop repeats until no hook has asked for more, so chained requests
        // finish in the same call.
        batch.swap(destroyQueue);
        for (Handle handle : batch) {
            Object* target = Object::Resolve(handle);
            // A null target fails both casts and is skipped.
            if (auto* object = dynamic_cast<SceneObject*>(target)) {
                DestroyNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*component);
            }
        }
        batch.clear();
        // Hands the larger buffer back to the queue for reuse. Both vectors are empty here, so the
        // swap loses no request.
        if (destroyQueue.empty() && batch.capacity() > destroyQueue.capacity()) {
            batch.swap(destroyQueue);
        }
    }
}

void Runtime::DestroyNow(SceneObject& object)
{
    // Release clears the scene pointer, so an object already taken out of its scene is left alone.
    if (object.GetScene() == nullptr) {
        return;
    }
    // Needed for objects that come from a delayed request or from DestroyScene, which were not
    // marked on the way. The steps after it keep their order: disable hooks, then destroy hooks,
    // then freeing, so hooks of the tree run while its objects still exist.
    MarkPendingDestroy(object);
    DisableForDestroy(object);
    SendDestroyHooks(object);
    FreeObject(object);
}

void Runtime::DisableForDestroy(SceneObject& object)
{
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    if (object.GetScene()->IsLive()) {
        ChangeHierarchyActive(object, false);
    }
}

void Runtime::SendDestroyHooks(SceneObject& object)
{
    // The size is read again on each turn because a hook may attach components, which then get
    // their turn as well.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.created && !component.destroying) {
            // Set before the hook so that DestroyComponentNow and the enabling code leave this
            // component alone from here on.
            component.destroying = true;
            Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
        }
        component.destroying = true;
        // Comes after the hook so that routines started inside it are stopped too.
        routines.StopAllOf(component);
        Unregister(component);
    }
    const auto& children = object.GetTransform().GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        SendDestroyHooks(children[i]->GetSceneObject());
    }
}

void Runtime::FreeObject(SceneObject& object)
{
    // Children first; copy the list since freeing a child edits it.
    const std::vector<Transform*> children = object.GetTransform().GetChildren();
    for (Transform* child : children) {
        FreeObject(child->GetSceneObject());
    }
    Scene* scene = object.GetScene();
    if (scene != nullptr) {
        // The scene's slot becomes null at once, but the object lives until owned leaves this
        // block, which lets the transform detach first.
        std::unique_ptr<SceneObject> owned = scene->Release(object);
        owned->GetTransform().DetachForFree();
    }
}

// Works in the order disable, destroy hook, unregister, detach. The guard on destroying makes a
// second request, or one raised from the component's own hook, do nothing.
void Runtime::DestroyComponentNow(Component& component)
{
    SceneObject* owner = component.GetSceneObject();
    if (owner == nullptr || component.destroying) {
        return;
    }
    if (component.enabledHookActive) {
        DisableComponent(component, true);
    }
    routines.StopAllOf(component);
    component.destroying = true;
    if (component.created) {
        Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
    routines.StopAllOf(component);
    Unregister(component);
    // The returned owner is dropped, so the component is freed on this line and must not be
    // touched after it.
    owner->DetachComponent(component);
}

void Runtime::DestroyScene(Scene& scene)
{
    // Hooks may make objects while the scene goes; a few passes take those too.
    for (int pass = 0; pass < 8 && scene.GetObjectCount() > 0; ++pass) {
        // The roots come as a separate list, so slots emptied by DestroyNow do not disturb this
        // loop. Children need no entry, as each root takes its subtree along.
        for (SceneObject* root : scene.GetRootObjects()) {
            if (root->GetScene() == &scene) {
                DestroyNow(*root);
            }
        }
        scene.Compact();
    }
}

} // namespace Engine
