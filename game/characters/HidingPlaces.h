#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Development::Environment {

class Grass;
class InvisibilityZone;
template <class T>
class ObjectAreasLoader;

// Where the arena's hiding places are, for everything that looks for them:
// the hiding zones (objects tagged "HideZone", a trigger each) and the bushes,
// and their groupings into areas (the game manager's, or this process's own
// while no game manager runs, as in a scene opened on its own).
class HidingPlaces {
public:
    static constexpr float AreaRadius = 1.5f;

    static void FindHideZones(std::vector<Engine::Ref<InvisibilityZone>>& into);
    static void FindBushes(std::vector<Engine::Ref<Grass>>& into);
    static ObjectAreasLoader<InvisibilityZone>& InvisibilityAreas();
    static ObjectAreasLoader<Grass>& GrassAreas();
};

} // namespace Development::Environment
