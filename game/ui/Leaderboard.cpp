/*
 * Ranks the characters of a match by score and writes the result into three top lines and a
 * separate line for the player. Show rebuilds the ranking on each call through Rank, then Fill
 * writes one line per place. The raw pointers in the ranking are read only during that call, so
 * none is followed after its character is gone.
 */
#include "game/ui/Leaderboard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/Score.h"
#include "game/ui/LeaderboardPlace.h"
#include "game/ui/UiText.h"

#include <array>

namespace Development::Ui {

namespace {

// A character without a Score component counts as 0, so it still gets a place.
int ScoreOf(const Characters::Character& character)
{
    const auto* score = character.GetComponent<Match::Score>();
    return score != nullptr ? score->CurrentScore() : 0;
}

} // namespace

void Leaderboard::Show(const std::vector<Engine::Ref<Character>>& players)
{
    Rank(players);
    const std::array<LeaderboardPlace*, 3> top{FirstPlace.Get(), SecondPlace.Get(), ThirdPlace.Get()};
    // Stays 0 when no ranked character is the player, which keeps the own line hidden.
    int playerPlace = 0;
    for (size_t i = 0; i < ranking.size(); ++i) {
        if (ranking[i]->IsPlayer) {
            playerPlace = static_cast<int>(i) + 1;
        }
    }
    for (size_t i = 0; i < top.size(); ++i) {
        Fill(top[i], i < ranking.size() ? ranking[i] : nullptr, static_cast<int>(i) + 1);
    }
    LeaderboardPlace* own = PlayerPlace.Get();
    // Place 3 is already among the top lines, so the own line starts at place 4, which is read
    // from index 3.
    const bool below = playerPlace > static_cast<int>(top.size());
    if (own != nullptr) {
        UiText::Show(own->GetSceneObject(), below);
        if (below) {
            Fill(own, ranking[static_cast<size_t>(playerPlace - 1)], playerPlace);
        }
    }
}

void Leaderboard::HidePlayerPlace()
{
    if (LeaderboardPlace* own = PlayerPlace.Get()) {
        UiText::Show(own->GetSceneObject(), false);
    }
}

// Insertion sort: stable, a score change moves one line, and no buffer is allocated.
void Leaderboard::Rank(const std::vector<Engine::Ref<Character>>& players)
{
    ranking.clear();
    for (const auto& entry : players) {
        const Character* character = entry.Get();
        if (character == nullptr) {
            continue;
        }
        ranking.push_back(character);
        // Stopping at an equal score keeps ties in list order: with 5, 3 ranked, a new 5 passes
        // the 3 and rests behind the first 5.
        for (size_t j = ranking.size() - 1; j > 0 && ScoreOf(*ranking[j - 1]) < ScoreOf(*ranking[j]); --j) {
            std::swap(ranking[j - 1], ranking[j]);
        }
    }
}

void Leaderboard::Fill(LeaderboardPlace* line, const Character* character, int place) const
{
    if (line == nullptr) {
        return;
    }
    // An empty place keeps its number, but its name and score are blanked so that an earlier
    // ranking's text does not linger.
    if (character == nullptr) {
        UiText::Set(line->Nickname.Get(), "");
        UiText::Set(line->Score.Get(), "");
    } else {
        UiText::Set(line->Nickname.Get(), character->PlayerInfo ? character->PlayerInfo->Name : std::string_view());
        UiText::SetNumber(line->Score.Get(), ScoreOf(*character));
    }
    UiText::Format(line->Place.Get(), "#{}", place);
    if (Engine::Image* image = line->Image.Get()) {
        image->Color = character != nullptr && character->IsPlayer ? PlayerPlaceColor : PlaceColor;
    }
}

} // namespace Development::Ui
