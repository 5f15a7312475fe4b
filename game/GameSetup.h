#pragma once

#include <memory>

namespace Engine {
class Runtime;
class SceneFiles;
class SceneNavigation;
} // namespace Engine

namespace Development::Environment {
class ArenaPieces;
}

namespace Development {

// Everything a runtime needs before it can run the game: physics, the
// navigation service, the component types, the templates and the scene files.
// The app and the game's test fixtures both start from here.
class GameSetup {
public:
    explicit GameSetup(Engine::Runtime& runtime);
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    Engine::SceneFiles& Scenes() { return *scenes; }

private:
    std::unique_ptr<Engine::SceneFiles> scenes;
    std::unique_ptr<Engine::SceneNavigation> navigation;
    std::unique_ptr<Environment::ArenaPieces> arenaPieces;
};

} // namespace Development
