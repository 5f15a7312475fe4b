#pragma once

#include "engine/arena/ArenaLayout.h"

#include <string>

namespace Engine {

class ArenaFormat;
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
// scene gets its ground, walls, props, camera and light from
// arenas/<Layout>.arena (see ArenaBuilder), and the game's marks from the
// format.
//
// Order at start-up: PhysicsComponents::Install (the layers), then
// ArenaNavigation::Install (the mesh reads the built arena), then this. The
// format outlives the scene files.
class ArenaScenes {
public:
    static void Install(SceneFiles& scenes, Runtime& runtime, const ArenaFormat& format);
    // The section's work; faults throw DataError, an arena file's with its
    // path, line and reason ("…/arenas/DM_Canyon.arena:12: unknown cell 'Q' in column 7").
    static SceneObject& Build(Runtime& runtime, const DataValue& section, Scene& scene, ReadContext& context,
                              const ArenaFormat& format);
    static ArenaLayout LoadLayout(const std::string& name, const ArenaFormat& format);
};

} // namespace Engine
