/*
 * Fills one registry with the component types of the engine and the game, by passing it through
 * the registration function of each area. The engine's types and the shell's are grouped in two
 * local helpers, and the other areas bring their own function from their own folder. GameSetup
 * calls the public function before it loads the templates and installs the scene files, so the
 * types are known by the time data names them.
 */
#include "game/GameComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/abilities/AbilityComponents.h"
#include "game/bots/BotComponents.h"
#include "game/characters/CharacterComponents.h"
#include "game/characters/ControlComponents.h"
#include "game/characters/EffectsComponents.h"
#include "game/daily/DailyQuestComponents.h"
#include "game/daily/RewardComponents.h"
#include "game/leaderboards/LeaderboardComponents.h"
#include "game/match/MatchComponents.h"
#include "game/perks/MatchPerkComponents.h"
#include "game/perks/PerkComponents.h"
#include "game/profile/ProfileComponents.h"
#include "game/qa/QaComponents.h"
#include "game/services/AnalyticsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingIndicator.h"
#include "game/shell/LoadingPanel.h"
#include "game/shell/LoadingPanelCanvas.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/TuningComponents.h"
#include "game/ui/GameUiComponents.h"
#include "game/weapons/AreaDamageComponents.h"
#include "game/weapons/WeaponComponents.h"

namespace Development {

namespace {

// The same three engine groups can be registered without the game, as the scene fuzzer does.
void RegisterEngineComponents(Engine::ComponentRegistry& registry)
{
    Engine::RenderFrameBuilder::RegisterComponents(registry);
    Engine::RegisterUiComponents(registry);
    Engine::RegisterAudioComponents(registry);
}

// The shell has no registration function of its own, so its types are listed here one by one.
// Register takes the type itself as a template argument, which is why each of their headers is
// included above.
void RegisterShellComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<GameManager>();
    registry.Register<SceneLoader>();
    registry.Register<LoadingPanel>();
    registry.Register<LoadingPanelCanvas>();
    registry.Register<LoadingScreen>();
    registry.Register<LoadingIndicator>();
    registry.Register<MainThreadDispatcher>();
}

} // namespace

// A new component in an existing area belongs in that area's function; only a new area needs
// another call here.
void RegisterGameComponents(Engine::ComponentRegistry& registry)
{
    RegisterEngineComponents(registry);
    RegisterShellComponents(registry);
    Ui::RegisterGameUiComponents(registry);
    Characters::RegisterCharacterComponents(registry);
    Characters::RegisterControlComponents(registry);
    Weapons::RegisterWeaponComponents(registry);
    Characters::RegisterEffectsComponents(registry);
    Weapons::RegisterAreaDamageComponents(registry);
    // Passive perks have a call of their own because RegisterAbilityComponents below covers the
    // active perks and their repositories, not these. Match perks are separate again, so leaving
    // out one of the three calls is not made up for by the others.
    Abilities::PassivePerks::RegisterPassivePerks(registry);
    Match::RegisterMatchComponents(registry);
    Perks::RegisterMatchPerkComponents(registry);
    Abilities::RegisterAbilityComponents(registry);
    Bots::RegisterBotComponents(registry);
    Profile::RegisterProfileComponents(registry);
    Services::RegisterAnalyticsComponents(registry);
    DailyQuests::RegisterDailyQuestComponents(registry);
    Tuning::RegisterTuningComponents(registry);
    Daily::RegisterRewardComponents(registry);
    Leaderboards::RegisterLeaderboardComponents(registry);
    Services::RegisterServicesComponents(registry);
    Qa::RegisterQaComponents(registry);
}

} // namespace Development
