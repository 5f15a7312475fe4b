#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Development::Ui {

// Shows `panel` at once and hides it `seconds` of game time later. The
// component running it stops the routine it holds before starting another,
// so a new showing restarts the time.
Engine::Routine ShowFor(Engine::Ref<Engine::SceneObject> panel, float seconds);

} // namespace Development::Ui
