/*
 * Declares the function that registers the leaderboard's component types.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Development::Leaderboards {

void RegisterLeaderboardComponents(Engine::ComponentRegistry& registry);

} // namespace Development::Leaderboards
