#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/shell/EventManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Development::Environment {

// Groups nearby objects (bushes, hiding zones) into areas: the connected
// groups in which neighbours stand at most NearestObjectSearchingRadius apart.
// It loads when made and again whenever a scene has loaded. Objects come from
// `find` (the scene's objects of the kind).
template <class T>
class ObjectAreasLoader {
public:
    using Area = std::vector<Engine::Ref<T>>;
    using Finder = void (*)(std::vector<Engine::Ref<T>>& into);

    float NearestObjectSearchingRadius = 0.0f;
    std::vector<Engine::Ref<T>> Objects;
    std::vector<Area> ObjectAreas;

    ObjectAreasLoader(float radius, Finder find);
    ~ObjectAreasLoader();
    ObjectAreasLoader(const ObjectAreasLoader&) = delete;
    ObjectAreasLoader& operator=(const ObjectAreasLoader&) = delete;

    void Load();
    // The area that holds `object`, or null.
    const Area* GetObjectArea(const T* object) const;
    // As GetObjectArea, but an object it does not know yet (made after the
    // last load, as the sandbox's bushes are) makes it load again, at most
    // once a frame.
    const Area* FindObjectArea(const T* object);

private:
    void GrowArea(size_t index, Area& area, std::vector<bool>& grouped);

    Finder finder;
    uint64_t loadedInFrame = 0;
    Engine::ListenerToken sceneLoaded;
};

template <class T>
ObjectAreasLoader<T>::ObjectAreasLoader(float radius, Finder find) : NearestObjectSearchingRadius(radius), finder(find)
{
    Load();
    sceneLoaded = Events::EventManager::OnSceneLoaded.Add([this](const std::string&) { Load(); });
}

template <class T>
ObjectAreasLoader<T>::~ObjectAreasLoader()
{
    Events::EventManager::OnSceneLoaded.Remove(sceneLoaded);
}

template <class T>
void ObjectAreasLoader<T>::Load()
{
    loadedInFrame = Engine::Time::FrameCount();
    Objects.clear();
    ObjectAreas.clear();
    if (finder != nullptr) {
        finder(Objects);
    }
    std::vector<bool> grouped(Objects.size(), false);
    for (size_t i = 0; i < Objects.size(); ++i) {
        if (Objects[i].Get() != nullptr && !grouped[i]) {
            GrowArea(i, ObjectAreas.emplace_back(), grouped);
        }
    }
}

template <class T>
const typename ObjectAreasLoader<T>::Area* ObjectAreasLoader<T>::FindObjectArea(const T* object)
{
    const Area* found = GetObjectArea(object);
    if (found != nullptr || object == nullptr || loadedInFrame == Engine::Time::FrameCount()) {
        return found;
    }
    Load();
    return GetObjectArea(object);
}

// Depth first, in the order of Objects, as the areas' member order is what the
// hiding bots pick from.
template <class T>
void ObjectAreasLoader<T>::GrowArea(size_t index, Area& area, std::vector<bool>& grouped)
{
    const T* object = Objects[index].Get();
    if (object == nullptr || grouped[index]) {
        return;
    }
    grouped[index] = true;
    area.push_back(Objects[index]);
    const Engine::Vector3 centre = object->GetTransform().GetPosition();
    for (size_t next = 0; next < Objects.size(); ++next) {
        const T* other = Objects[next].Get();
        if (other != nullptr && !grouped[next] &&
            Engine::Vector3::Distance(other->GetTransform().GetPosition(), centre) <= NearestObjectSearchingRadius) {
            GrowArea(next, area, grouped);
        }
    }
}

template <class T>
const typename ObjectAreasLoader<T>::Area* ObjectAreasLoader<T>::GetObjectArea(const T* object) const
{
    if (object == nullptr) {
        return nullptr;
    }
    for (const Area& area : ObjectAreas) {
        for (const auto& member : area) {
            if (member.Get() == object) {
                return &area;
            }
        }
    }
    return nullptr;
}

} // namespace Development::Environment
