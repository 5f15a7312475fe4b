#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeStates.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
class TemplateLibrary;

// A scene load started by LoadSceneAsync; done once the new scene's objects exist.
struct SceneLoad {
    std::string SceneName;
    bool IsDone = false;
};

// The game engine: scenes and their objects, the frame loop, timed routines,
// templates and the deferred destroy list. One frame runs, in this order:
//   1. "before the first frame" hooks of components enabled since the last frame
//   2. physics: for each fixed step due (0.02 s of scaled time, at most
//      MaxPhysicsStepsPerFrame): every enabled component's physics step, each
//      scene world's step, its contact and trigger callbacks, then the routines
//      waiting for a physics step
//   3. "before the first frame" hooks of components enabled during physics
//   4. per-frame steps of every enabled component, in creation order
//   5. routines waiting a frame, for seconds or until a condition
//   6. "after all per-frame updates" hooks
//   7. drawing (the front end's hook)
//   8. end of frame: deferred destroys, then a pending scene load
class Runtime {
public:
    static constexpr int MaxPhysicsStepsPerFrame = 5;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the game code talks to (the most recently created one alive).
    static Runtime& Current();
    static Runtime* TryCurrent();

    void Frame(float unscaledDeltaSeconds);
    const FrameClock& GetClock() const { return clock; }
    FrameClock& GetClock() { return clock; }
    void SetDrawHook(std::function<void()> draw) { drawHook = std::move(draw); }

    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Clones `original` (a template or a live object) with its children and
    // components; the clone's name ends in "(Clone)". Creation hooks run at once.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    template <class T>
    T& Instantiate(const T& originalComponent, Transform* parent = nullptr);
    // Builds a copy without running hooks, into `scene` (templates are built this way).
    SceneObject& CloneInto(const SceneObject& original, Scene& scene, Transform* parent, bool markAsClone);
    void RunCreationHooks(SceneObject& root);
    // Data loading: an object or component added without hooks; RunCreationHooks follows.
    SceneObject& BuildObject(Scene& scene, std::string name, Transform* parent);
    Component& AttachUncreated(SceneObject& object, std::unique_ptr<Component> component);

    // Deferred to the end of the frame (or `delaySeconds` of scaled time later).
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    void KeepAcrossLoads(SceneObject& object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    SceneObject* Find(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;

    Scene& GetActiveScene() const { return *activeScene; }
    Scene& GetPersistentScene() const { return *persistentScene; }
    Scene& GetTemplateScene() const { return *templateScene; }
    // Replaces the loaded scene at the end of this frame; persistent objects stay.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name);
    // Replaces the loaded scene now (start-up and tests).
    void LoadScene(std::string name);
    using SceneBuilder = std::function<void(const std::string& name, Scene& scene)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder = std::move(builder); }
    // Raised after a scene's objects were built and created.
    Event<Scene&> SceneBuilt;

    TemplateLibrary& Templates() { return *templates; }
    ComponentRegistry& Registry() { return *registry; }
    RoutineScheduler& Routines() { return routines; }
    // A subsystem's state in this runtime (see RuntimeStates).
    template <class T>
    T& State()
    {
        return states.Get<T>();
    }
    template <class T>
    const T* FindState() const
    {
        return states.Find<T>();
    }

    using PhysicsWorldFactory = std::function<std::unique_ptr<IPhysicsWorld>(Scene&)>;
    void SetPhysicsWorldFactory(PhysicsWorldFactory factory);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    // Sends "quit" to every active component and destroys every object.
    void Quit();

    int GetLiveComponentCount() const { return liveComponents; }

private:
    friend class SceneObject;
    friend class Component;
    friend class ComponentLifecycle;

    // Lifecycle (RuntimeLifecycle.cpp)
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component, bool stopRoutines);
    void ChangeHierarchyActive(SceneObject& object, bool active);
    void SetHierarchyFlags(SceneObject& object, bool active);
    void RunActivationHooks(SceneObject& object, bool active);
    void Register(Component& component);
    void Unregister(Component& component);

    // Frame phases (RuntimeFrame.cpp)
    void RunStartQueue();
    void RunPhysicsSteps();
    void RunOnePhysicsStep();
    void RunFrameSteps();
    void RunAfterFrameSteps();
    void EndFrame();
    void CompactLists();

    // Destruction (RuntimeDestroy.cpp)
    static void MarkPendingDestroy(SceneObject& object);
    void ProcessDestroyQueue();
    void PromoteDueDestroys();
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void DisableForDestroy(SceneObject& object);
    void SendDestroyHooks(SceneObject& object);
    void FreeObject(SceneObject& object);
    void DestroyScene(Scene& scene);

    void PerformSceneLoad(const std::string& name);
    void MoveToScene(SceneObject& object, Scene& target);
    template <class F>
    void ForEachLiveObject(bool includeInactive, F&& visit) const;
    void Broadcast(void (*hook)(Component&, bool), bool value);

    FrameClock clock;
    // Before the scenes, so that it outlasts their components.
    RuntimeStates states;
    RoutineScheduler routines;
    std::unique_ptr<Scene> templateScene;
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<TemplateLibrary> templates;
    std::unique_ptr<ComponentRegistry> registry;

    std::vector<Component*> startQueue;
    std::vector<Component*> frameList;
    std::vector<Component*> afterFrameList;
    std::vector<Component*> physicsList;
    bool listsNeedCompaction = false;
    int liveComponents = 0;

    struct PendingDestroy {
        Handle Target;
        double DueTime = 0.0;
    };
    std::vector<Handle> destroyQueue;
    std::vector<PendingDestroy> delayedDestroys;

    std::shared_ptr<SceneLoad> pendingLoad;
    SceneBuilder sceneBuilder;
    PhysicsWorldFactory physicsFactory;
    std::function<void()> drawHook;
    double physicsAccumulator = 0.0;
    Runtime* previous = nullptr;
};

template <class F>
void Runtime::ForEachLiveObject(bool includeInactive, F&& visit) const
{
    for (const Scene* scene : {persistentScene.get(), activeScene.get()}) {
        for (const auto& object : scene->GetObjects()) {
            if (object != nullptr && !object->IsPendingDestroy() &&
                (includeInactive || object->IsActiveInHierarchy())) {
                if (!visit(*object)) {
                    return;
                }
            }
        }
    }
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const
{
    T* found = nullptr;
    ForEachLiveObject(includeInactive, [&](SceneObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const
{
    std::vector<T*> found;
    ForEachLiveObject(includeInactive, [&](SceneObject& object) {
        for (T* component : object.GetComponents<T>()) {
            found.push_back(component);
        }
        return true;
    });
    return found;
}

template <class T>
T& Runtime::Instantiate(const T& originalComponent, Transform* parent)
{
    const SceneObject& original = *originalComponent.GetSceneObject();
    const auto originals = original.GetComponents<T>();
    size_t index = 0;
    while (index < originals.size() && originals[index] != &originalComponent) {
        ++index;
    }
    SceneObject& clone = Instantiate(original, parent);
    return *clone.GetComponents<T>().at(index);
}

// Shorthands for game code.
inline SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr)
{
    return Runtime::Current().Instantiate(original, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent = nullptr)
{
    return Runtime::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(SceneObject& object, float delaySeconds = 0.0f)
{
    Runtime::Current().Destroy(object, delaySeconds);
}
inline void Destroy(Component& component, float delaySeconds = 0.0f)
{
    Runtime::Current().Destroy(component, delaySeconds);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false)
{
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}

} // namespace Engine
