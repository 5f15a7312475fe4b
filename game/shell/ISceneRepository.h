#pragma once

#include "game/shell/Vocabulary.h"

#include <optional>
#include <string>

namespace Development {

// Which scenes exist for the menu and each match mode.
class ISceneRepository {
public:
    virtual ~ISceneRepository() = default;
    virtual std::string GetMenuScene() const = 0;
    virtual std::string GetRandomDmScene() const = 0;
    virtual std::string GetRandomBrScene() const = 0;
    // No scene for RoomMode::Any.
    virtual std::optional<std::string> GetRandomSceneForMode(RoomMode mode) const = 0;
};

} // namespace Development
