#pragma once

#include "game/shell/Vocabulary.h"

namespace Development::Characters {

// The bot brain a character is given when it becomes a bot. The bots' Bot
// component (and every type derived from it) implements it; any other type is
// refused with "Wrong bot type!".
class IBotBrain {
public:
    virtual ~IBotBrain() = default;
    virtual void ChangeDifficulty(BotDifficulty difficulty) = 0;
};

} // namespace Development::Characters
