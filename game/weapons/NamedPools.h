#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/weapons/Pool.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Development::Weapons {

// Pools shared by name across a scene (the effects of every projectile that
// uses one template, the puddles of one shooter). A pool whose holder went
// with the scene it was made in is forgotten, as if the map had been emptied
// at the scene load; pools never cross into the next scene.
template <class T>
class NamedPools {
public:
    static constexpr std::string_view MenuScene = "MenuScene";

    // The live pool of that name, or null.
    Pool<T>* Find(const std::string& name)
    {
        const auto found = pools.find(name);
        if (found == pools.end()) {
            return nullptr;
        }
        if (found->second->Parent.Get() == nullptr) {
            pools.erase(found);
            return nullptr;
        }
        return found->second.get();
    }

    // The pool of that name, made (size 1, under the scene object of that
    // name when there is one) when there is none. Null in the menu scene,
    // which has no fights to pool for.
    Pool<T>* FindOrMake(const std::string& name, T& original)
    {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        if (runtime.GetActiveScene().GetName() == MenuScene) {
            return nullptr;
        }
        if (Pool<T>* existing = Find(name)) {
            return existing;
        }
        Engine::SceneObject* holder = runtime.Find(name);
        auto made = std::make_unique<Pool<T>>(original, 1, name, holder != nullptr ? &holder->GetTransform() : nullptr);
        Pool<T>* pool = made.get();
        pools[name] = std::move(made);
        return pool;
    }

    void Clear() { pools.clear(); }

private:
    std::map<std::string, std::unique_ptr<Pool<T>>, std::less<>> pools;
};

} // namespace Development::Weapons
