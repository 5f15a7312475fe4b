/*
 * Hands the registry the match's concrete component types in one call. A caller needs only the
 * short header, which forward-declares the registry, while the component headers are included here
 * alone.
 */
#include "game/match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/AidKit.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/GameLogic.h"
#include "game/match/LeaveTimer.h"
#include "game/match/PickupManager.h"
#include "game/match/PickupSpin.h"
#include "game/match/RespawnManager.h"
#include "game/match/RoomManager.h"
#include "game/match/Score.h"
#include "game/match/ScoreGemPickup.h"
#include "game/match/Zone.h"
#include "game/match/ZoneManager.h"

namespace Development::Match {

void RegisterMatchComponents(Engine::ComponentRegistry& registry)
{
    // Each call names its type as a template argument, so a new component needs both its include
    // above and its own line here.
    registry.Register<RoomManager>();
    registry.Register<DeathmatchRoom>();
    registry.Register<BattleRoyaleRoom>();
    registry.Register<RespawnManager>();
    registry.Register<ZoneManager>();
    registry.Register<Zone>();
    registry.Register<Score>();
    registry.Register<GameLogic>();
    registry.Register<PickupManager>();
    registry.Register<ScoreGemPickup>();
    registry.Register<AidKit>();
    registry.Register<PickupSpin>();
    registry.Register<LeaveTimer>();
}

} // namespace Development::Match
