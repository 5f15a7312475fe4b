#pragma once

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <exception>

namespace Engine::Detail {

// Runs one hook; a failure is logged with the hook, type and object and the
// frame goes on, as players expect of a running game.
template <class F>
void Guarded(Component& component, const char* hook, F&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(Format("{} of {} on \"{}\" failed: {}", hook, component.GetTypeName(),
                          component.GetSceneObject()->GetName(), error.what()));
    }
}

} // namespace Engine::Detail
