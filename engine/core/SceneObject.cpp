/*
 * Keeps an object's components and its effective active state, which is its own flag combined with
 * its parent's. SetActive and OnParentChanged both recompute that state and act only when it
 * differs. In a live scene the change goes through the runtime, which runs hooks over the subtree;
 * elsewhere just the flag is set.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform(*this) {}

// Freed by its scene after the runtime has run every hook; touches nothing else.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int value)
{
    if (layer != value) {
        layer = value;
        transform.NotifyWatchers();
    }
}

void SceneObject::SetActive(bool value)
{
    if (activeSelf == value) {
        return;
    }
    // Stored even when nothing else changes: switching on a child of an inactive parent runs no
    // hooks now, but the flag lets the child follow when the parent is activated.
    activeSelf = value;
    const Transform* parent = transform.GetParent();
    const bool nowActive = value && (parent == nullptr || parent->GetSceneObject().activeInHierarchy);
    if (nowActive == activeInHierarchy) {
        return;
    }
    Runtime* runtime = scene != nullptr && scene->IsLive() ? scene->GetRuntime() : nullptr;
    if (runtime != nullptr) {
        runtime->ChangeHierarchyActive(*this, nowActive);
    } else {
        activeInHierarchy = nowActive;
    }
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component)
{
    // Must come before CreateComponent, which reads the owner to see whether the object is active.
    component->owner = this;
    components.push_back(std::move(component));
    // Refers to the component itself, not to its vector entry, so it stays good if OnCreated
    // attaches more components and the vector grows.
    Component& attached = *components.back();
    if (scene != nullptr && scene->IsLive() && scene->GetRuntime() != nullptr) {
        scene->GetRuntime()->CreateComponent(attached);
    }
    return attached;
}

// Passes ownership to the caller, or null if the component is not attached here. Erasing keeps the
// order of the rest.
std::unique_ptr<Component> SceneObject::DetachComponent(Component& component)
{
    for (auto it = components.begin(); it != components.end(); ++it) {
        if (it->get() == &component) {
            std::unique_ptr<Component> owned = std::move(*it);
            components.erase(it);
            return owned;
        }
    }
    return nullptr;
}

std::vector<Component*> SceneObject::GetAllComponents() const
{
    std::vector<Component*> all;
    all.reserve(components.size());
    for (const auto& component : components) {
        all.push_back(component.get());
    }
    return all;
}

void SceneObject::OnParentChanged()
{
    const Transform* parent = transform.GetParent();
    Runtime* runtime = scene != nullptr ? scene->GetRuntime() : nullptr;
    // The move to the parent's scene comes before the active state is settled, so the check for a
    // live scene below reads the scene pointer after it.
    if (parent != nullptr && parent->GetSceneObject().scene != scene && runtime != nullptr) {
        runtime->MoveToScene(*this, *parent->GetSceneObject().scene);
    }
    const bool nowActive = activeSelf && (parent == nullptr || parent->GetSceneObject().activeInHierarchy);
    if (nowActive == activeInHierarchy) {
        return;
    }
    if (runtime != nullptr && scene->IsLive()) {
        runtime->ChangeHierarchyActive(*this, nowActive);
    } else {
        activeInHierarchy = nowActive;
    }
}

} // namespace Engine
