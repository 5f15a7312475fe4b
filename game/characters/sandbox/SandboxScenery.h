#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Runtime;
class SceneObject;
} // namespace Engine

namespace Development::Characters {

// Pieces the sandbox sets up for trying the effects: bushes to hide in (each
// cell a hiding zone with the arena bushes' components) and crates that
// break (with the arena props' components).
class SandboxScenery {
public:
    static constexpr float CellSize = 1.0f;
    static constexpr float CrateSize = 1.2f;

    // A patch of columns x rows bush cells around `centre`, on the ground.
    static void MakeBushPatch(Engine::Runtime& runtime, const Engine::Vector3& centre, int columns, int rows);
    static Engine::SceneObject& MakeCrate(Engine::Runtime& runtime, const Engine::Vector3& at);
    // The middle of the hiding zone nearest `from`, or `from` when there is none.
    static Engine::Vector3 NearestBush(const Engine::Runtime& runtime, const Engine::Vector3& from);

private:
    static void MakeBush(Engine::Runtime& runtime, const Engine::Vector3& at);
};

} // namespace Development::Characters
