#pragma once

#include "engine/core/ComponentOf.h"
#include "game/characters/IBotBrain.h"
#include "game/shell/Vocabulary.h"

namespace Development::Bots {

// The brain of a bot character: for now it only holds the bot's difficulty,
// so a bot stands where it spawned and does not shoot. Its controller is what
// the room switches on at the start and off at the end of a match.
class Bot : public Engine::ComponentOf<Bot>, public Characters::IBotBrain {
public:
    Development::BotDifficulty BotDifficulty = Development::BotDifficulty::Easy;

    template <class F>
    static void Fields(F& f)
    {
        f("BotDifficulty", &Bot::BotDifficulty);
    }

    void ChangeDifficulty(Development::BotDifficulty difficulty) override { BotDifficulty = difficulty; }
    // The bot's decisions run while this is on.
    void SetControllerEnabled(bool enabled) { SetEnabled(enabled); }
};

// A bot that would rather hide than collect gems.
class RatBot : public Engine::ComponentOf<RatBot, Bot> {};

} // namespace Development::Bots
