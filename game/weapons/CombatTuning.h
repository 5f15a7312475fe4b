#pragma once

namespace Engine {
class Runtime;
}

namespace Development::Weapons {

// The repositories that weapons, projectiles and characters read their
// statistics from, as the menu scene makes them. For runs that start without
// the menu (the sandbox, tests): they copy their defaults at their first
// frame, so whatever reads them must come after that.
class CombatTuning {
public:
    static void Create(Engine::Runtime& runtime);
};

} // namespace Development::Weapons
