/*
 * Declares a screen row that is filled from outside through FillRow and keeps what it shows, so
 * its contents can be read back without the texts.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/leaderboards/LeaderboardPlace.h"

#include <array>
#include <string>

namespace Development::Leaderboards {

// One line of the leaderboard screen: place, nickname and score; the
// player's own line stands out.
class LeaderboardRowUi : public Engine::ComponentOf<LeaderboardRowUi> {
public:
    // Each reference may be unset; FillRow then skips that element.
    Engine::Ref<Engine::Text> PlaceText;
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> ScoreText;
    Engine::Ref<Engine::Image> Highlight;

    template <class F>
    static void Fields(F& f)
    {
        f("PlaceText", &LeaderboardRowUi::PlaceText);
        f("NameText", &LeaderboardRowUi::NameText);
        f("ScoreText", &LeaderboardRowUi::ScoreText);
        f("Highlight", &LeaderboardRowUi::Highlight);
    }

    void FillRow(const LeaderboardPlace& place, bool isPlayer);
    // Place, name and score in that order, as text; the strings are empty until the first FillRow.
    const std::array<std::string, 3>& Columns() const { return columns; }
    bool IsPlayer() const { return player; }

private:
    std::array<std::string, 3> columns;
    bool player = false;
};

} // namespace Development::Leaderboards
