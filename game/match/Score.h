#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {

// A character's in-match points (from kills and score gems) and the in-match
// level they earn. Level 1 and 0 points from creation; a respawn keeps both.
// Every change is raised on the hub (OnPlayerScoreChanged, OnPlayerLevelChanged).
class Score : public Engine::ComponentOf<Score> {
public:
    static constexpr int DefaultScorePerKill = 150;

    int ScorePerKill = DefaultScorePerKill;

    template <class F>
    static void Fields(F& f)
    {
        f("ScorePerKill", &Score::ScorePerKill);
    }

    int CurrentLvl() const { return currentLvl; }
    void SetCurrentLvl(int level);
    int CurrentScore() const { return currentScore; }
    void SetCurrentScore(int score);
    int GetScore() const { return currentScore; }
    // Adds the points (held at the int limits), then one level per threshold crossed.
    void AddScore(int points);

    // Every death: only the killer's score reacts; the zone and sources
    // without an owner score nothing.
    void OnDie(Characters::Character* dead, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int currentLvl = 1;
    int currentScore = 0;
    bool listening = false;
};

} // namespace Development::Match
