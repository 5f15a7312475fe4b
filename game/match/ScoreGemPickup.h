#pragma once

#include "game/match/Pickup.h"

namespace Development::Match {

// A fixed pickup of the arena worth points: it hides when collected and comes
// back in the same place after a random whole number of seconds.
class ScoreGemPickup : public Engine::ComponentOf<ScoreGemPickup, Pickup> {
public:
    // Whole seconds of absence, the upper bound excluded.
    int RespawnTimeFrom = 10;
    int RespawnTimeTo = 20;
    // Points it gives.
    int Score = 50;

    template <class F>
    static void Fields(F& f)
    {
        Pickup::Fields(f);
        f("RespawnTimeFrom", &ScoreGemPickup::RespawnTimeFrom);
        f("RespawnTimeTo", &ScoreGemPickup::RespawnTimeTo);
        f("Score", &ScoreGemPickup::Score);
    }

    Engine::Routine RespawnScoreGem();

protected:
    void OnFirstFrame() override;
    void OnCollected(Engine::SceneObject& body) override;
};

} // namespace Development::Match
