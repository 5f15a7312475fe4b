#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/Vocabulary.h"

namespace Development::Characters {

// A combatant: the player's character or a bot.
class Character : public Engine::ComponentOf<Character> {
public:
    CharacterName Name = CharacterName::Bob;

    template <class F>
    static void Fields(F& f)
    {
        f("Name", &Character::Name);
    }
};

} // namespace Development::Characters
