#pragma once

#include "game/shell/Vocabulary.h"

#include <string>
#include <vector>

namespace Development::Daily {

// The game's full character and weapon lists, in the game manager's order;
// every character and weapon of the game when there is no game manager.
class GameCatalogue {
public:
    static std::vector<CharacterName> Characters();
    static std::vector<std::string> Weapons();
};

} // namespace Development::Daily
