// Creation, enabling and activation of components.
#include "engine/core/HookGuard.h"
#include "engine/core/Runtime.h"

namespace Engine {

using Detail::Guarded;

namespace {

size_t Append(std::vector<Component*>& list, Component& component)
{
    list.push_back(&component);
    return list.size() - 1;
}

// Writes null instead of erasing, so a walk in progress keeps its indices and the slots of other
// components stay right. CompactLists closes the gap later.
void Unlist(std::vector<Component*>& list, size_t& slot)
{
    if (slot != Component::NotListed) {
        list[slot] = nullptr;
        slot = Component::NotListed;
    }
}

} // namespace

// Lists a component just for the phases its hook bits name, and keeps each position so that
// Unregister can find the entry without a search.
void Runtime::Register(Component& component)
{
    component.live = true;
    ++liveComponents;
    const uint16_t hooks = component.GetHooks();
    if (hooks & HookFrame) {
        component.frameSlot = Append(frameList, component);
    }
    if (hooks & HookAfterFrame) {
        component.afterFrameSlot = Append(afterFrameList, component);
    }
    if (hooks & HookPhysicsStep) {
        component.physicsSlot = Append(physicsList, component);
    }
}

void Runtime::Unregister(Component& component)
{
    // Destroy paths may arrive here more than once; the flag keeps the count from dropping twice.
    if (!component.live) {
        return;
    }
    component.live = false;
    --liveComponents;
    Unlist(frameList, component.frameSlot);
    Unlist(afterFrameList, component.afterFrameSlot);
    Unlist(physicsList, component.physicsSlot);
    // The queue holds raw pointers and may hold this one twice, so all its entries must go before
    // the component is freed.
    std::erase(startQueue, &component);
    listsNeedCompaction = true;
}

// Runs OnCreated once per component, then enables it if its object is active. RunCreationHooks may
// therefore walk over components that were already created when they were attached.
void Runtime::CreateComponent(Component& component)
{
    if (component.created) {
        return;
    }
    Register(component);
    // Set before the hook, because EnableComponent ignores components that are not created, and a
    // nested call must return early.
    component.created = true;
    Guarded(component, "OnCreated", [&] { component.OnCreated(); });
    // Checked after the hook, which may have switched the component off, already enabled it, or
    // changed the object's active state.
    if (component.enabled && !component.enabledHookActive && !component.destroying &&
        component.owner->IsActiveInHierarchy()) {
        EnableComponent(component);
    }
}

void Runtime::EnableComponent(Component& component)
{
    if (!component.created) {
        return;
    }
    // Set before the hook so that code reached from it sees the component as enabled and does not
    // enable it again.
    component.enabledHookActive = true;
    // Queued on each enabling until the first start, so a component disabled before its turn gets
    // another chance. Once started, it is never queued again.
    if (!component.started) {
        startQueue.push_back(&component);
    }
    Guarded(component, "OnEnabled", [&] { component.OnEnabled(); });
}

// Clears the flag before the hook, so the hook cannot set off a second disabling through the
// callers' checks. RunActivationHooks passes false because it stops the routines itself, for
// disabled components as well.
void Runtime::DisableComponent(Component& component, bool stopRoutines)
{
    component.enabledHookActive = false;
    Guarded(component, "OnDisabled", [&] { component.OnDisabled(); });
    if (stopRoutines) {
        routines.StopAllOf(component);
    }
}

// A parent's components are created before those of its children.
void Runtime::RunCreationHooks(SceneObject& root)
{
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < root.components.size(); ++i) {
        CreateComponent(*root.components[i]);
    }
    const auto& children = root.GetTransform().GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        RunCreationHooks(children[i]->GetSceneObject());
    }
}

void Runtime::ChangeHierarchyActive(SceneObject& object, bool active)
{
    // Flags first, so every hook sees the new state of the whole subtree.
    SetHierarchyFlags(object, active);
    RunActivationHooks(object, active);
}

void Runtime::SetHierarchyFlags(SceneObject& object, bool active)
{
    object.activeInHierarchy = active;
    for (Transform* child : object.GetTransform().GetChildren()) {
        // A child switched off by its own flag stays inactive whatever its parent does, so its
        // whole branch is skipped.
        if (child->GetSceneObject().activeSelf) {
            SetHierarchyFlags(child->GetSceneObject(), active);
        }
    }
}

void Runtime::RunActivationHooks(SceneObject& object, bool active)
{
    if (object.activeInHierarchy != active) {
        return; // a hook changed it meanwhile
    }
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // A component that a previous hook already enabled is passed over, so OnEnabled does not
        // run twice for one activation.
        if (active && component.enabled && !component.enabledHookActive && !component.destroying) {
            EnableComponent(component);
        } else if (!active) {
            if (component.enabledHookActive) {
                DisableComponent(component, false);
            }
            // Routines only ever run on active objects.
            routines.StopAllOf(component);
        }
    }
    // This is the live list, not a copy, so children added by a hook are visited too.
    const auto& children = object.GetTransform().GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->GetSceneObject().activeSelf) {
            RunActivationHooks(children[i]->GetSceneObject(), active);
        }
    }
}

} // namespace Engine
