#include "game/leaderboards/LeaderboardComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/leaderboards/LeaderboardRepository.h"

namespace Development::Leaderboards {

void RegisterLeaderboardComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<LeaderboardRepository>();
}

} // namespace Development::Leaderboards
