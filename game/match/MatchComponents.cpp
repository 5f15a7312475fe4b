#include "game/match/MatchComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/match/AidKit.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/GameLogic.h"
#include "game/match/LeaveTimer.h"
#include "game/match/MatchCaption.h"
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
    registry.Register<RoomManager>("RoomManager");
    registry.Register<DeathmatchRoom>("DeathmatchRoom");
    registry.Register<BattleRoyaleRoom>("BattleRoyaleRoom");
    registry.Register<RespawnManager>("RespawnManager");
    registry.Register<ZoneManager>("ZoneManager");
    registry.Register<Zone>("Zone");
    registry.Register<Score>("Score");
    registry.Register<GameLogic>("GameLogic");
    registry.Register<PickupManager>("PickupManager");
    registry.Register<ScoreGemPickup>("ScoreGemPickup");
    registry.Register<AidKit>("AidKit");
    registry.Register<PickupSpin>("PickupSpin");
    registry.Register<MatchCaption>("MatchCaption");
    registry.Register<LeaveTimer>("LeaveTimer");
}

} // namespace Development::Match
