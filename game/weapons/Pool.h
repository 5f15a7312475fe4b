#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Development::Weapons {

// A pool of components (or of whole scene objects) for projectiles, impacts,
// explosions and puddles. An object is free while its scene object is not
// active in the scene. The pool never destroys or removes objects; its owner
// does.
//
// Objects after the first are clones of the first pooled object (the
// template only while there is none), so whatever was put on pooled objects at
// run time (ricochet, layer, size, added components) carries over to later ones.
template <class T>
class Pool {
public:
    static_assert(std::is_base_of_v<Engine::Component, T> || std::is_same_v<T, Engine::SceneObject>,
                  "a pool holds components or scene objects");

    std::string Name;
    // The holder under which every pooled object is made.
    Engine::Ref<Engine::SceneObject> Parent;
    // Called with each object made after construction.
    Engine::Event<T*> OnObjectAdded;

    // Makes `poolSize` objects, inactive, under `parent`, or under a new empty
    // object named `name` when there is no parent.
    Pool(T& templateObject, int poolSize, std::string name, Engine::Transform* parent = nullptr)
        : Name(std::move(name)), original(&templateObject), size(poolSize)
    {
        Init(parent);
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // The first free object in creation order, activated; a new one when none is free.
    T* GetObject()
    {
        for (const Engine::Ref<T>& entry : pool) {
            T* item = entry.Get();
            if (item != nullptr && !ObjectOf(*item).IsActiveInHierarchy()) {
                ObjectOf(*item).SetActive(true);
                return item;
            }
        }
        return AddObjectToPool(true);
    }

    // Clones the first pooled object if it still exists, else the template.
    T* AddObjectToPool(bool active)
    {
        T* source = !pool.empty() && pool.front().Get() != nullptr ? pool.front().Get() : original.Get();
        Engine::SceneObject* holder = Parent.Get();
        if (source == nullptr || holder == nullptr) {
            return nullptr;
        }
        T& made = Clone(*source, holder->GetTransform());
        ObjectOf(made).SetActive(active);
        pool.emplace_back(&made);
        OnObjectAdded.Raise(&made);
        return &made;
    }

    // Grows to at least `count` objects, inactive: made now rather than in
    // the frames that need them.
    void Reserve(int count)
    {
        pool.reserve(static_cast<size_t>(std::max(count, 0)));
        while (static_cast<int>(pool.size()) < count && AddObjectToPool(false) != nullptr) {
        }
    }

    const std::vector<Engine::Ref<T>>& GetPool() const { return pool; }
    T* First() const { return pool.empty() ? nullptr : pool.front().Get(); }

private:
    void Init(Engine::Transform* parent)
    {
        pool.clear();
        pool.reserve(static_cast<size_t>(std::max(size, 1)));
        Engine::Runtime& runtime = Engine::Runtime::Current();
        Parent = parent != nullptr ? &parent->GetSceneObject() : &runtime.CreateObject(Name);
        for (int i = 0; i < size; ++i) {
            AddObjectToPool(false);
        }
    }

    static Engine::SceneObject& ObjectOf(T& item)
    {
        if constexpr (std::is_same_v<T, Engine::SceneObject>) {
            return item;
        } else {
            return *item.GetSceneObject();
        }
    }

    // A scene object is cloned whole; a component with the object it sits on.
    static T& Clone(const T& source, Engine::Transform& under)
    {
        return Engine::Runtime::Current().Instantiate(source, &under);
    }

    Engine::Ref<T> original;
    std::vector<Engine::Ref<T>> pool;
    int size = 0;
};

} // namespace Development::Weapons
