/*
 * Draws scene names at random from fixed lists, one list per match mode, using the shared
 * generator.
 */
#include "game/shell/MockSceneRepository.h"

#include "game/shell/Extension.h"

namespace Development {

// The list must not be empty, as there would be no element to index. Four scenes give an index
// from 0 to 3.
std::string MockSceneRepository::Pick(const std::vector<std::string>& scenes)
{
    return scenes[static_cast<size_t>(Extension::Rng().Range(0, static_cast<int>(scenes.size())))];
}

std::string MockSceneRepository::GetRandomDmScene() const
{
    return Pick(DmScenes);
}

std::string MockSceneRepository::GetRandomBrScene() const
{
    return Pick(BrScenes);
}

std::optional<std::string> MockSceneRepository::GetRandomSceneForMode(RoomMode mode) const
{
    switch (mode) {
    case RoomMode::BattleRoyale:
        return GetRandomBrScene();
    case RoomMode::Deathmatch:
        return GetRandomDmScene();
    default:
        return std::nullopt;
    }
}

} // namespace Development
