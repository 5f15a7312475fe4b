/*
 * Keeps the chain of live runtimes and carries out what game code asks of the current one: making
 * and cloning objects, searching them, swapping scenes, broadcasting application events and
 * reading the clock. Cloning and scene loading share one pattern: objects are first built
 * silently, then their creation hooks run, so a hook finds its surroundings complete. Searches and
 * broadcasts go through ForEachLiveObject, which visits the persistent scene before the active one
 * and leaves templates out. The Time functions read the clock of whichever runtime is current.
 */
#include "engine/core/Runtime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace Engine {

namespace {

// Innermost runtime. Each runtime's `previous` links to the one it covered, so runtimes must be
// destroyed in reverse order of creation.
Runtime* current = nullptr;

} // namespace

// `current` changes only in the body, so while the scenes and the template library are being
// constructed, Current() still names the outer runtime, or throws if there is none.
Runtime::Runtime()
    : routines(clock), templateScene(std::make_unique<Scene>("Templates", SceneKind::Templates, this)),
      persistentScene(std::make_unique<Scene>("Persistent", SceneKind::Persistent, this)),
      activeScene(std::make_unique<Scene>("Untitled", SceneKind::Loaded, this)),
      templates(std::make_unique<TemplateLibrary>(*this)), registry(std::make_unique<ComponentRegistry>()),
      previous(current)
{
    current = this;
}

Runtime::~Runtime()
{
    // All teardown happens before `current` is restored, so code run by it can still reach this
    // runtime through Current().
    DestroyScene(*activeScene);
    DestroyScene(*persistentScene);
    ProcessDestroyQueue();
    routines.StopEverything();
    templateScene.reset();
    current = previous;
}

Runtime& Runtime::Current()
{
    if (current == nullptr) {
        throw std::logic_error("no runtime exists");
    }
    return *current;
}

Runtime* Runtime::TryCurrent()
{
    return current;
}

SceneObject& Runtime::CreateObject(std::string name, Transform* parent)
{
    Scene& scene = parent != nullptr ? *parent->GetSceneObject().GetScene() : *activeScene;
    SceneObject& object = scene.Adopt(std::make_unique<SceneObject>(std::move(name)));
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    }
    return object;
}

// Unlike CreateObject, the caller picks the scene. A scene builder needs this, because the active
// scene is still the old one while the next is being filled.
SceneObject& Runtime::BuildObject(Scene& scene, std::string name, Transform* parent)
{
    SceneObject& object = scene.Adopt(std::make_unique<SceneObject>(std::move(name)));
    if (parent != nullptr) {
        object.GetTransform().SetParent(parent, false);
    }
    return object;
}

Component& Runtime::AttachUncreated(SceneObject& object, std::unique_ptr<Component> component)
{
    component->owner = &object;
    object.components.push_back(std::move(component));
    return *object.components.back();
}

namespace {

struct ClonePair {
    const Component* Original;
    Component* Clone;
};

// Copies local values, so the clone gets the same placement relative to its own parent. Name and
// active flags are left to the caller.
void CopyObjectSettings(const SceneObject& original, SceneObject& clone)
{
    clone.SetTag(original.GetTag());
    clone.SetLayer(original.GetLayer());
    const Transform& from = original.GetTransform();
    Transform& to = clone.GetTransform();
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
}

} // namespace

// Works in two passes: the lambda recreates the tree and records each original with its copy in
// `context`, then the loop over `pairs` copies the component fields. The caller must run the
// creation hooks afterwards if it wants them.
SceneObject& Runtime::CloneInto(const SceneObject& original, Scene& scene, Transform* parent, bool markAsClone)
{
    CloneContext context;
    std::vector<ClonePair> pairs;
    // Builds the tree first, so references between its parts can be remapped.
    auto cloneTree = [&](auto& self, const SceneObject& source, Transform* under) -> SceneObject& {
        SceneObject& clone = scene.Adopt(std::make_unique<SceneObject>(source.GetName()));
        clone.activeSelf = source.IsActiveSelf();
        // Written directly rather than through activation, so no hooks fire. Parents are cloned
        // before children, so the parent's flag is already final: a child with activeSelf true
        // under an inactive parent gets false here.
        clone.activeInHierarchy = clone.activeSelf && (under == nullptr || under->GetSceneObject().activeInHierarchy);
        if (under != nullptr) {
            clone.GetTransform().SetParent(under, false);
        }
        CopyObjectSettings(source, clone);
        context.Map(source, clone);
        for (const auto& component : source.components) {
            std::unique_ptr<Component> copy = component->CreateSameType();
            copy->owner = &clone;
            copy->enabled = component->enabled;
            context.Map(*component, *copy);
            // The raw pointers stay valid while the component vectors grow, since growth moves the
            // owning pointers and not the components.
            pairs.push_back({component.get(), copy.get()});
            clone.components.push_back(std::move(copy));
        }
        for (const Transform* child : source.GetTransform().GetChildren()) {
            self(self, child->GetSceneObject(), &clone.GetTransform());
        }
        return clone;
    };
    SceneObject& root = cloneTree(cloneTree, original, parent);
    for (const ClonePair& pair : pairs) {
        const TypeInfo& type = pair.Original->GetType();
        type.Fields->CopyAll(type.Self(const_cast<Component*>(pair.Original)), type.Self(pair.Clone), context);
    }
    if (markAsClone) {
        // Only the root is renamed, and the suffix accumulates: cloning "Crate(Clone)" gives
        // "Crate(Clone)(Clone)".
        root.SetName(original.GetName() + "(Clone)");
    }
    return root;
}

SceneObject& Runtime::Instantiate(const SceneObject& original, Transform* parent)
{
    Scene& scene = parent != nullptr ? *parent->GetSceneObject().GetScene() : *activeScene;
    SceneObject& clone = CloneInto(original, scene, parent, true);
    // The copied local values were relative to a parent the clone lacks, so position and rotation
    // are taken over as world values. An original at local (1,0,0) under an unrotated, unscaled
    // parent at (10,0,0) yields a clone at (11,0,0). Scale keeps its local value.
    if (parent == nullptr && original.GetTransform().GetParent() != nullptr) {
        clone.GetTransform().SetPosition(original.GetTransform().GetPosition());
        clone.GetTransform().SetRotation(original.GetTransform().GetRotation());
    }
    RunCreationHooks(clone);
    return clone;
}

SceneObject& Runtime::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                  Transform* parent)
{
    Scene& scene = parent != nullptr ? *parent->GetSceneObject().GetScene() : *activeScene;
    SceneObject& clone = CloneInto(original, scene, parent, true);
    // Placed before the creation hooks run, so they already see the final position and rotation.
    clone.GetTransform().SetPosition(position);
    clone.GetTransform().SetRotation(rotation);
    RunCreationHooks(clone);
    return clone;
}

void Runtime::KeepAcrossLoads(SceneObject& object)
{
    // The whole tree moves, starting at its root; a parent left behind would be destroyed with the
    // loaded scene.
    SceneObject& root = object.GetTransform().GetRoot().GetSceneObject();
    if (root.GetScene() != persistentScene.get()) {
        MoveToScene(root, *persistentScene);
    }
}

void Runtime::MoveToScene(SceneObject& object, Scene& target)
{
    Scene* source = object.GetScene();
    if (source == nullptr || source == &target) {
        return;
    }
    // Ownership passes straight from one scene to the other; the object itself is not recreated,
    // so pointers to it stay valid.
    target.Adopt(source->Release(object));
    // What follows the object into its scene's worlds (its colliders) hears of the move.
    object.GetTransform().NotifyWatchers();
    for (Transform* child : object.GetTransform().GetChildren()) {
        MoveToScene(child->GetSceneObject(), target);
    }
}

// Returns the first match or null. Inactive objects and those pending destruction are skipped, and
// returning false from the visitor ends the walk.
SceneObject* Runtime::Find(std::string_view name) const
{
    SceneObject* found = nullptr;
    ForEachLiveObject(false, [&](SceneObject& object) {
        if (object.GetName() == name) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

SceneObject* Runtime::FindWithTag(std::string_view tag) const
{
    SceneObject* found = nullptr;
    ForEachLiveObject(false, [&](SceneObject& object) {
        if (object.CompareTag(tag)) {
            found = &object;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> Runtime::FindObjectsWithTag(std::string_view tag) const
{
    std::vector<SceneObject*> found;
    ForEachLiveObject(false, [&](SceneObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        return true;
    });
    return found;
}

// Only records the request. A later call before the load is performed wins, and the SceneLoad it
// replaces keeps IsDone false.
std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(std::string name)
{
    if (pendingLoad) {
        Log::Warning("Scene load of \"" + pendingLoad->SceneName + "\" replaced by \"" + name + "\"");
    }
    pendingLoad = std::make_shared<SceneLoad>();
    pendingLoad->SceneName = std::move(name);
    return pendingLoad;
}

void Runtime::LoadScene(std::string name)
{
    LoadSceneAsync(std::move(name));
    PerformSceneLoad(pendingLoad->SceneName);
    ProcessDestroyQueue();
    CompactLists();
}

void Runtime::PerformSceneLoad(const std::string& name)
{
    // Taking the request out first lets hooks queue another load without it being lost. `load`
    // also keeps `name` alive, which LoadScene passes as a reference into this very object.
    std::shared_ptr<SceneLoad> load = std::move(pendingLoad);
    // Build the new scene before the old one goes, so a bad file leaves the old one standing.
    auto next = std::make_unique<Scene>(name, SceneKind::Loaded, this);
    if (physicsFactory) {
        next->SetPhysics(physicsFactory(*next));
    }
    if (sceneBuilder) {
        sceneBuilder(name, *next);
    }
    DestroyScene(*activeScene);
    activeScene = std::move(next);
    for (SceneObject* root : activeScene->GetRootObjects()) {
        RunCreationHooks(*root);
    }
    // Set after the creation hooks but before SceneBuilt, so its listeners already see the load as
    // done.
    load->IsDone = true;
    SceneBuilt.Raise(*activeScene);
}

void Runtime::SetPhysicsWorldFactory(PhysicsWorldFactory factory)
{
    physicsFactory = std::move(factory);
    // An existing physics world is kept; a replacement factory then takes effect from the next
    // scene load.
    if (activeScene->GetPhysics() == nullptr && physicsFactory) {
        activeScene->SetPhysics(physicsFactory(*activeScene));
    }
}

void Runtime::Broadcast(void (*hook)(Component&, bool), bool value)
{
    // Handles are gathered before any hook runs, because a hook may create or destroy objects and
    // disturb the walk. Targets gone by their turn no longer resolve and are skipped.
    std::vector<Handle> targets;
    ForEachLiveObject(false, [&](SceneObject& object) {
        for (const auto& component : object.components) {
            if (component->IsActiveAndEnabled()) {
                targets.push_back(component->GetHandle());
            }
        }
        return true;
    });
    for (Handle handle : targets) {
        if (auto* component = dynamic_cast<Component*>(Object::Resolve(handle))) {
            Detail::Guarded(*component, "application hook", [&] { hook(*component, value); });
        }
    }
}

void Runtime::SetApplicationPaused(bool paused)
{
    Broadcast([](Component& component, bool value) { component.OnApplicationPause(value); }, paused);
}

void Runtime::SetApplicationFocused(bool focused)
{
    Broadcast([](Component& component, bool value) { component.OnApplicationFocus(value); }, focused);
}

void Runtime::Quit()
{
    // Sent while every object still exists, ahead of the destruction below. The hook ignores the
    // `true`, which only fills Broadcast's signature.
    Broadcast([](Component& component, bool) { component.OnApplicationQuit(); }, true);
    DestroyScene(*activeScene);
    DestroyScene(*persistentScene);
    ProcessDestroyQueue();
    CompactLists();
}

// Scaled and unscaled time advance side by side: at TimeScale 0.5, an unclamped delta of 0.02 adds
// 0.01 to SinceStart and 0.02 to UnscaledSinceStart. Negative deltas count as zero.
void FrameClock::BeginFrame(float unscaledDelta)
{
    UnscaledDeltaTime = std::clamp(unscaledDelta, 0.0f, MaxFrameDelta);
    DeltaTime = UnscaledDeltaTime * TimeScale;
    ++FrameCount;
    SinceStart += DeltaTime;
    UnscaledSinceStart += UnscaledDeltaTime;
}

float Time::DeltaTime()
{
    const FrameClock& clock = Runtime::Current().GetClock();
    // Inside a physics step the fixed length is returned as it is, without multiplying by
    // TimeScale.
    return clock.InPhysicsStep ? FrameClock::FixedStep : clock.DeltaTime;
}

float Time::UnscaledDeltaTime()
{
    return Runtime::Current().GetClock().UnscaledDeltaTime;
}
float Time::TimeScale()
{
    return Runtime::Current().GetClock().TimeScale;
}
void Time::SetTimeScale(float scale)
{
    // Negative scales become 0, which halts scaled time while unscaled time runs on. DeltaTime
    // picks up the change at the next BeginFrame.
    Runtime::Current().GetClock().TimeScale = std::max(0.0f, scale);
}
uint64_t Time::FrameCount()
{
    return Runtime::Current().GetClock().FrameCount;
}
float Time::SinceStart()
{
    return static_cast<float>(Runtime::Current().GetClock().SinceStart);
}
float Time::UnscaledSinceStart()
{
    return static_cast<float>(Runtime::Current().GetClock().UnscaledSinceStart);
}

namespace Detail {

bool IsRoutineRunning(RoutineHandle handle)
{
    // TryCurrent rather than Current, so asking about a handle when no runtime exists answers
    // false instead of throwing.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr && runtime->Routines().IsRunning(handle);
}

} // namespace Detail

} // namespace Engine
