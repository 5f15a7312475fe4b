#pragma once

#include "engine/arena/ArenaLayout.h"

#include <string>

namespace Engine {

class DataValue;
class ReadContext;
class Runtime;
class Scene;
class SceneFiles;
class SceneObject;

// Scene files that stand on an arena layout:
//   { "arena": "DM_Canyon" }
//   { "arena": {"Layout": "DM_Canyon", "Walls": {"Color": "#8c5a3c"}, ...} }
// (see ArenaLook for the look's fields; "objects" may sit beside it). The
// scene gets its ground, walls, props, bushes, spawn points, pickup places,
// camera and light from arenas/<Layout>.arena (see ArenaBuilder).
//
// Order at start-up: PhysicsComponents::Install (the layers), then
// ArenaNavigation::Install (the mesh reads the built arena), then this.
class ArenaScenes {
public:
    static void Install(SceneFiles& scenes, Runtime& runtime);
    // The section's work; faults throw DataError, an arena file's with its
    // path, line and reason ("…/arenas/DM_Canyon.arena:12: unknown cell 'Q' in column 7").
    static SceneObject& Build(Runtime& runtime, const DataValue& section, Scene& scene, ReadContext& context);
    static ArenaLayout LoadLayout(const std::string& name);
};

} // namespace Engine
