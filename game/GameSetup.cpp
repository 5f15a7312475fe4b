#include "game/GameSetup.h"

#include "engine/arena/ArenaNavigation.h"
#include "engine/arena/ArenaScenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFiles.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataRoot.h"
#include "engine/navigation/SceneNavigation.h"
#include "engine/physics/PhysicsComponents.h"
#include "game/GameComponents.h"
#include "game/characters/ControlComponents.h"
#include "game/match/MatchArenaFormat.h"
#include "game/perks/MatchPerkComponents.h"

namespace Development {

GameSetup::GameSetup(Engine::Runtime& runtime)
{
    // Physics first: its data names the layers that templates and scenes use.
    Engine::PhysicsComponents::Install(runtime);
    navigation = Engine::ArenaNavigation::Install(runtime, Match::MatchArenaFormat::Get());
    RegisterGameComponents(runtime.Registry());
    Characters::InstallControlSeams(runtime);
    Perks::InstallPerkSeams(runtime);
    runtime.Templates().LoadFolder(Engine::DataRoot::Get() / "templates");
    scenes = std::make_unique<Engine::SceneFiles>(runtime, Engine::DataRoot::Get() / "scenes");
    Engine::ArenaScenes::Install(*scenes, runtime, Match::MatchArenaFormat::Get());
    scenes->Install();
}

GameSetup::~GameSetup() = default;

} // namespace Development
