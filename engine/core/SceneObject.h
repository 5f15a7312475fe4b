#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;

// A named node of a scene: tag, layer, active flag, a transform and its
// components. Scenes own their objects; the runtime creates and frees them.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string objectName);
    ~SceneObject() override;

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& GetTag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int GetLayer() const { return layer; }
    // Tells the object's place watchers (its colliders) when the layer changes.
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    // Deactivating runs "when disabled" on the enabled components of this
    // object and its active children and stops their routines; activating
    // runs "when enabled" again (routines are not restarted).
    void SetActive(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }
    bool IsPendingDestroy() const { return pendingDestroy; }

    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AttachComponent(std::make_unique<T>()));
    }
    Component& AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Visits the components of type T on this object and its descendants, in the
    // order GetComponentsInChildren lists them, without building a list.
    template <class T, class Visit>
    void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    std::vector<Component*> GetAllComponents() const;
    int GetComponentCount() const { return static_cast<int>(components.size()); }
    // By index, for walking the components without building a list (callbacks
    // that must not allocate); components added meanwhile go at the end.
    Component* GetComponentAt(int index) const { return components.at(static_cast<size_t>(index)).get(); }

private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;
    friend class ComponentLifecycle;

    void OnParentChanged();
    std::unique_ptr<Component> DetachComponent(Component& component);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool pendingDestroy = false;
    Transform transform;
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;
    size_t sceneSlot = 0;
};

template <class T>
T* Component::GetComponent() const
{
    return owner == nullptr ? nullptr : owner->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy) {
        return nullptr;
    }
    if (T* found = GetComponent<T>()) {
        return found;
    }
    for (Transform* child : transform.GetChildren()) {
        if (T* found = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T, class Visit>
void SceneObject::ForEachComponentInChildren(Visit&& visit, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    for (const auto& component : components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            visit(*typed);
        }
    }
    for (Transform* child : transform.GetChildren()) {
        child->GetSceneObject().ForEachComponentInChildren<T>(visit, includeInactive);
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    ForEachComponentInChildren<T>([&found](T& component) { found.push_back(&component); }, includeInactive);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const
{
    for (const Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        if (T* found = t->GetSceneObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine
