#pragma once

#include "game/shell/ISceneRepository.h"

#include <string>
#include <vector>

namespace Development {

// The game's scene list: four Deathmatch arenas and one Battle Royale arena.
class MockSceneRepository : public ISceneRepository {
public:
    std::vector<std::string> DmScenes{"DM_Canyon", "DM_Farm", "DM_Maya", "DM_Tropical"};
    std::vector<std::string> BrScenes{"BR_Tropical"};

    std::string GetMenuScene() const override { return "MenuScene"; }
    std::string GetRandomDmScene() const override;
    std::string GetRandomBrScene() const override;
    std::optional<std::string> GetRandomSceneForMode(RoomMode mode) const override;

private:
    static std::string Pick(const std::vector<std::string>& scenes);
};

} // namespace Development
