#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Development::Match {

// A few lines for people about the runtime's loaded scene: its objects, how
// many carry each tag, the arena it stands on (walls, props, bushes, spawn
// points, pickup places), the navigation mesh (polygons, build time) and the
// colliders in its physics world. Every line ends in '\n'.
std::string DescribeScene(Engine::Runtime& runtime);

} // namespace Development::Match
