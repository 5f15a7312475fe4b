#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace Development::Characters {
class Character;
}

namespace Development::Ui {

class LeaderboardPlace;

// The live top three of a match by score, and the player's own line below
// them while the player is fourth or lower.
class Leaderboard : public Engine::ComponentOf<Leaderboard> {
public:
    using Character = Characters::Character;

    Engine::Ref<LeaderboardPlace> FirstPlace;
    Engine::Ref<LeaderboardPlace> SecondPlace;
    Engine::Ref<LeaderboardPlace> ThirdPlace;
    Engine::Ref<LeaderboardPlace> PlayerPlace;
    Engine::Color PlayerPlaceColor{0.26f, 0.63f, 0.28f, 0.85f};
    Engine::Color PlaceColor{0.05f, 0.1f, 0.07f, 0.6f};

    template <class F>
    static void Fields(F& f)
    {
        f("FirstPlace", &Leaderboard::FirstPlace);
        f("SecondPlace", &Leaderboard::SecondPlace);
        f("ThirdPlace", &Leaderboard::ThirdPlace);
        f("PlayerPlace", &Leaderboard::PlayerPlace);
        f("PlayerPlaceColor", &Leaderboard::PlayerPlaceColor);
        f("PlaceColor", &Leaderboard::PlaceColor);
    }

    // Orders the characters by score, highest first, ties in list order, and
    // shows the first three and, from 4th place on, the player's line.
    void Show(const std::vector<Engine::Ref<Character>>& players);
    void HidePlayerPlace();

private:
    void Rank(const std::vector<Engine::Ref<Character>>& players);
    void Fill(LeaderboardPlace* line, const Character* character, int place) const;

    std::vector<const Character*> ranking;
};

} // namespace Development::Ui
