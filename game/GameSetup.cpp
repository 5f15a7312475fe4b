/*
 * Prepares a runtime in dependency order: services and component types first, then the templates,
 * then the scene files that can use both. The object keeps the scene files, the navigation and the
 * arena pieces alive, so it has to stay around while the runtime plays.
 */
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
#include "game/bots/BotComponents.h"
#include "game/characters/ArenaPieces.h"
#include "game/characters/ControlComponents.h"
#include "game/characters/Visibility.h"
#include "game/match/MatchArenaFormat.h"
#include "game/match/Room.h"
#include "game/perks/MatchPerkComponents.h"

namespace Development {

GameSetup::GameSetup(Engine::Runtime& runtime)
{
    // Physics first: its data names the layers that templates and scenes use.
    Engine::PhysicsComponents::Install(runtime);
    navigation = Engine::ArenaNavigation::Install(runtime, Match::MatchArenaFormat::Get());
    // Must come before LoadFolder and the scene files, whose data names these types.
    RegisterGameComponents(runtime.Registry());
    Characters::InstallControlSeams(runtime);
    Bots::InstallBotSeams(runtime);
    Perks::InstallPerkSeams(runtime);
    // Hiding follows the match's rules while a room runs.
    Characters::Visibility::SetRoomQuestion(runtime,
                                            [](const Engine::Runtime&) { return Match::Room::Current() != nullptr; });
    runtime.Templates().LoadFolder(Engine::DataRoot::Get() / "templates");
    scenes = std::make_unique<Engine::SceneFiles>(runtime, Engine::DataRoot::Get() / "scenes");
    // Arena support is added to the scene files before they are installed in the runtime.
    Engine::ArenaScenes::Install(*scenes, runtime, Match::MatchArenaFormat::Get());
    scenes->Install();
    arenaPieces = std::make_unique<Environment::ArenaPieces>(runtime);
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GameSetup::~GameSetup() = default;

} // namespace Development
