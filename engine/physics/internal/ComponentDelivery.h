#pragma once

#include "engine/core/HookGuard.h"
#include "engine/core/SceneObject.h"

// Hands a physics callback to the components of an object.
namespace Engine::PhysicsInternal {

// Calls `hook` on every component of the object in order, skipping those
// being destroyed; a failing hook is logged and the others still run.
// Components added by a callback go at the end and are reached too; nothing
// is freed while callbacks run (destruction waits for the end of the frame).
template <class F>
void SendToComponents(SceneObject& object, const char* hookName, F&& hook)
{
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        if (!component.IsBeingDestroyed()) {
            Detail::Guarded(component, hookName, [&] { hook(component); });
        }
    }
}

} // namespace Engine::PhysicsInternal
