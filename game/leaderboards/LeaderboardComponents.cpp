/*
 * Registers the leaderboard's repository, board UI and row UI component types with the given
 * registry; a further leaderboard component type would need its own line here.
 */
#include "game/leaderboards/LeaderboardComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/leaderboards/LeaderboardRepository.h"
#include "game/leaderboards/LeaderboardRowUi.h"
#include "game/leaderboards/LeaderboardUi.h"

namespace Development::Leaderboards {

void RegisterLeaderboardComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<LeaderboardRepository>();
    registry.Register<LeaderboardUi>();
    registry.Register<LeaderboardRowUi>();
}

} // namespace Development::Leaderboards
