/*
 * Enters the game's UI component types in the engine's component registry. One public function
 * passes the caller's registry through three private groups, for play, for the match and for the
 * menu. Several component headers only forward-declare the engine types they refer to, such as
 * Button, Image, Text and Decal, so the full definitions are included here beside the components'
 * own headers. A component added to this layer needs its header above and one Register line in a
 * group.
 */
#include "game/ui/GameUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Decal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/services/RateUsUi.h"
#include "game/ui/AbilityButtonUi.h"
#include "game/ui/ActivePerksSelectionPanel.h"
#include "game/ui/AlivePlayersCounterUi.h"
#include "game/ui/BRGameOverUi.h"
#include "game/ui/CallOut.h"
#include "game/ui/CanvasAboveCharacter.h"
#include "game/ui/ChooseActivePerkButton.h"
#include "game/ui/CircleUnderCharacter.h"
#include "game/ui/ConnectedPlayersUi.h"
#include "game/ui/ConnectionLine.h"
#include "game/ui/FloatingLabel.h"
#include "game/ui/GameModePanel.h"
#include "game/ui/KillTint.h"
#include "game/ui/Killfeed.h"
#include "game/ui/KillfeedLine.h"
#include "game/ui/KillsAndCoinsPanel.h"
#include "game/ui/Leaderboard.h"
#include "game/ui/LeaderboardPlace.h"
#include "game/ui/NowAvailableUi.h"
#include "game/ui/PerkOfferButton.h"
#include "game/ui/PerkOfferChoices.h"
#include "game/ui/PickupEffects.h"
#include "game/ui/PlayerCanvas.h"
#include "game/ui/PlayerNicknameUi.h"
#include "game/ui/PointerHoldZoom.h"
#include "game/ui/PopUpDamage.h"
#include "game/ui/RespawnPanel.h"
#include "game/ui/RewardUi.h"
#include "game/ui/RoomCanvas.h"
#include "game/ui/RoundSurvivorsLeftUi.h"
#include "game/ui/SaveFailureNotice.h"
#include "game/ui/ShotCooldown.h"
#include "game/ui/StatisticsUi.h"
#include "game/ui/StatisticsValue.h"
#include "game/ui/TimeBeforeMatchUi.h"
#include "game/ui/Window.h"
#include "game/ui/WindowManager.h"
#include "game/ui/ZoneIsShrinkingUi.h"
#include "game/ui/repositories/CallOutRepository.h"

namespace Development::Ui {

namespace {

// Display for play itself, from the player's canvas to what floats in the world or lies on the
// ground under a character.
void RegisterHud(Engine::ComponentRegistry& registry)
{
    registry.Register<PlayerCanvas>();
    registry.Register<PerkOfferButton>();
    registry.Register<PerkOfferChoices>();
    registry.Register<ActivePerksSelectionPanel>();
    registry.Register<ChooseActivePerkButton>();
    registry.Register<AbilityButtonUi>();
    registry.Register<CanvasAboveCharacter>();
    registry.Register<CircleUnderCharacter>();
    registry.Register<PopUpDamage>();
    registry.Register<FloatingLabel>();
    registry.Register<CallOut>();
    // Lives in the nested Repositories namespace, unlike its neighbours, hence the qualifier.
    registry.Register<Repositories::CallOutRepository>();
    registry.Register<KillTint>();
    registry.Register<KillsAndCoinsPanel>();
    registry.Register<ShotCooldown>();
    registry.Register<PointerHoldZoom>();
    registry.Register<PickupEffects>();
    registry.Register<RespawnPanel>();
}

// Screens and notices about the match as a whole.
void RegisterMatchScreens(Engine::ComponentRegistry& registry)
{
    registry.Register<RoomCanvas>();
    registry.Register<Leaderboard>();
    registry.Register<LeaderboardPlace>();
    // A feed and its line are separate components, and both need an entry: Killfeed looks up
    // KillfeedLine on the object it pushes, and leaves the names unwritten when there is none.
    // ConnectedPlayersUi and ConnectionLine work in the same way.
    registry.Register<Killfeed>();
    registry.Register<KillfeedLine>();
    registry.Register<ConnectedPlayersUi>();
    registry.Register<ConnectionLine>();
    registry.Register<AlivePlayersCounterUi>();
    registry.Register<RoundSurvivorsLeftUi>();
    registry.Register<TimeBeforeMatchUi>();
    registry.Register<ZoneIsShrinkingUi>();
    registry.Register<BRGameOverUi>();
    registry.Register<StatisticsUi>();
    registry.Register<StatisticsValue>();
    registry.Register<RewardUi>();
    registry.Register<NowAvailableUi>();
}

// Widgets of the menu, including the mode chooser that leads into a match.
void RegisterMenuWidgets(Engine::ComponentRegistry& registry)
{
    registry.Register<WindowManager>();
    registry.Register<Window>();
    registry.Register<GameModePanel>();
    registry.Register<PlayerNicknameUi>();
    registry.Register<SaveFailureNotice>();
}

} // namespace

void RegisterGameUiComponents(Engine::ComponentRegistry& registry)
{
    // The grouping is only for reading: the three calls fill the same registry, one after the
    // other, and a type belongs in just one of them.
    RegisterHud(registry);
    RegisterMatchScreens(registry);
    RegisterMenuWidgets(registry);
}

} // namespace Development::Ui
