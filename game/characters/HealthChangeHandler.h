#pragma once

#include "engine/core/Event.h"

namespace Development::Characters {

// A character's health or maximum health changed: (previous, current).
class HealthChangeHandler : public Engine::Event<int, int> {};

} // namespace Development::Characters
