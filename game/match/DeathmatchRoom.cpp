/*
 * Runs a match that is ranked by score and has no end of its own. The first frame brings everyone
 * in and starts the countdown at once, whatever number has joined. StartMatch remembers the
 * player's character, and FinishMatch reports that character, not the leader, to the listeners.
 * Ranks and leader are worked out from the Score components on each call, so nothing has to be
 * kept up to date.
 */
#include "game/match/DeathmatchRoom.h"

#include "game/characters/Character.h"
#include "game/match/Score.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"

namespace Development::Match {

using Events::EventManager;

namespace {

int ScoreOf(const Characters::Character& character)
{
    const Score* score = character.GetComponent<Score>();
    // A character without a Score ranks as if it had 0.
    return score != nullptr ? score->CurrentScore() : 0;
}

} // namespace

void DeathmatchRoom::OnCreated()
{
    Room::OnCreated();
    roomMode = Development::RoomMode::Deathmatch;
}

void DeathmatchRoom::OnFirstFrame()
{
    JoiningRoom();
    GameManager::IncreaseCountOfGames();
    startMatchRoutine = StartRoutine(StartMatchWithDelay(TimeBeforeMatch));
}

void DeathmatchRoom::Join(Characters::PlayerInfo* playerInfo)
{
    ++playersAmount;
    EventManager::OnJoinedRoom.Raise(playerInfo, this);
}

void DeathmatchRoom::StartMatch()
{
    if (IsMatchFinished()) {
        // Without this the countdown would start a match that is already finished.
        return; // left during the countdown
    }
    MarkStarted();
    SetCharactersState(true);
    EventManager::OnMatchStarted.Raise(this);
    character = GetPlayer();
}

void DeathmatchRoom::FinishMatch()
{
    if (IsMatchFinished()) {
        return;
    }
    MarkFinished();
    SetActivePlayerControllers(false);
    // Left during the countdown the player is still known from the list.
    if (!character) {
        character = GetPlayer();
    }
    EventManager::OnMatchFinished.Raise(this, character.Get());
}

int DeathmatchRoom::RankOf(const Character& who) const
{
    const int own = ScoreOf(who);
    int rank = 1;
    bool before = true; // a tie goes to whoever spawned first
    for (const auto& entry : Players()) {
        const Character* other = entry.Get();
        if (other == &who) {
            before = false;
        } else if (other != nullptr) {
            const int score = ScoreOf(*other);
            // With scores 5, 8, 5 in spawning order, the first character has only the 8 ahead and
            // ranks 2; the third has the 8 and the earlier 5 ahead and ranks 3.
            rank += score > own || (before && score == own) ? 1 : 0;
        }
    }
    return rank;
}

int DeathmatchRoom::PlayerPlace() const
{
    const Character* player = GetPlayer();
    return player != nullptr ? RankOf(*player) : 0;
}

Characters::Character* DeathmatchRoom::Winner() const
{
    Character* leader = nullptr;
    int best = 0; // nobody leads until somebody has scored
    for (const auto& entry : Players()) {
        Character* candidate = entry.Get();
        // Strictly greater, so among equal scores the earliest spawned keeps the lead.
        if (candidate != nullptr && ScoreOf(*candidate) > best) {
            leader = candidate;
            best = ScoreOf(*candidate);
        }
    }
    return leader;
}

} // namespace Development::Match
