#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {

class SceneObject;
class Transform;
class Runtime;
struct TypeInfo;
struct Contact;
class Collider;
struct MotionHit;

// Which hooks a component type overrides, so the runtime lists it only where
// it has work to do.
enum HookMask : uint16_t {
    HookFrame = 1 << 0,
    HookAfterFrame = 1 << 1,
    HookPhysicsStep = 1 << 2,
};

// The base of everything attached to a scene object. The runtime calls the
// hooks; game code never calls them directly. Derive through ComponentOf<>.
//
// Hook order for one component: at creation -> when enabled -> before its
// first frame -> per frame / after all per-frame steps / per physics step ->
// when disabled -> when destroyed. "When enabled" runs whenever the component
// becomes enabled on an object active in the hierarchy.
class Component : public Object {
public:
    ~Component() override;

    SceneObject* GetSceneObject() const { return owner; }
    Transform& GetTransform() const;
    // The runtime of its object's scene.
    Runtime& GetRuntime() const;
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between "when enabled" and "when disabled".
    bool IsActiveAndEnabled() const { return enabledHookActive; }
    bool HasStarted() const { return started; }
    bool IsBeingDestroyed() const { return destroying; }

    template <class T>
    T* GetComponent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    virtual const TypeInfo& GetType() const = 0;
    std::string_view GetTypeName() const;
    // A new component of the same type with the same editor fields; references
    // into the cloned tree are remapped by the cloning code.
    virtual std::unique_ptr<Component> CreateSameType() const = 0;
    uint16_t GetHooks() const { return hooks; }
    static constexpr size_t NotListed = static_cast<size_t>(-1);

    // No editor fields of its own; see ComponentOf.
    template <class F>
    static void Fields(F&)
    {
    }

protected:
    Component() = default;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnMotionBump(const MotionHit&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    uint16_t hooks = 0;

private:
    friend class SceneObject;
    friend class Runtime;
    friend struct ComponentHooks;
    friend class RoutineScheduler;

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool enabledHookActive = false;
    bool started = false;
    bool destroying = false;
    bool live = false; // attached to an object in a live scene (not a template)
    // Where the runtime lists this component for its per-frame, after-frame and physics steps.
    size_t frameSlot = NotListed;
    size_t afterFrameSlot = NotListed;
    size_t physicsSlot = NotListed;
    // Its running routines (the scheduler's list through them).
    RoutineState* routines = nullptr;
};

// Entry points for libraries that deliver physics callbacks to components.
struct ComponentHooks {
    static void Contact(Component& component, const struct Contact& contact);
    static void TriggerEnter(Component& component, Collider& other);
    static void TriggerExit(Component& component, Collider& other);
    static void MotionBump(Component& component, const MotionHit& hit);
};

} // namespace Engine
