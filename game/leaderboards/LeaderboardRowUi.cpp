/*
 * Turns one board entry into the three strings of a screen row, kept in `columns` and copied to
 * whichever texts are set.
 */
#include "game/leaderboards/LeaderboardRowUi.h"

#include "engine/core/SceneObject.h"

namespace Development::Leaderboards {

void LeaderboardRowUi::FillRow(const LeaderboardPlace& place, bool isPlayer)
{
    columns = {std::to_string(place.Place), place.Name, std::to_string(place.Score)};
    player = isPlayer;
    const std::array<Engine::Ref<Engine::Text>*, 3> texts{&PlaceText, &NameText, &ScoreText};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (*texts[i]) {
            (*texts[i])->Value = columns[i];
        }
    }
    // The highlight's whole scene object is switched, off as well as on, so a refilled row loses
    // its old mark.
    if (Highlight) {
        Highlight->GetSceneObject()->SetActive(isPlayer);
    }
}

} // namespace Development::Leaderboards
