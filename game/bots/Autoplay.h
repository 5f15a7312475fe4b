#pragma once

#include "engine/core/Event.h"
#include "game/shell/Vocabulary.h"

namespace Engine {
class Runtime;
}

namespace Development::Characters {
class Character;
}

namespace Development::Bots {

// Self-play: while it lives, the player's own character gets a bot brain of
// the given difficulty whenever it spawns in its runtime, so a match plays
// itself to its result (for checking the game, simulations and benchmarks).
// The character stays the player's: the camera, the result and the place are
// still its own.
class Autoplay {
public:
    Autoplay(Engine::Runtime& runtime, BotDifficulty difficulty);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Turns a player's character into one its bot brain drives (once).
    static void GiveBrain(Characters::Character& character, BotDifficulty difficulty);

private:
    void OnCharacterSpawned(Characters::Character* character) const;

    Engine::Runtime& runtime;
    BotDifficulty difficulty;
    Engine::ListenerToken spawned;
};

} // namespace Development::Bots
