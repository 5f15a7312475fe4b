/*
 * Keeps a list of ranked entries. SetPlayerStat takes a name off its old rank, sorts by Place and
 * inserts the name by score, while Remove and Insert close and open the gap in the numbers. Insert
 * stops at the first entry it ties with or beats, so it counts on scores falling as Place rises.
 */
#include "game/leaderboards/Leaderboard.h"

#include <algorithm>

namespace Development::Leaderboards {

void Leaderboard::SetPlace(const LeaderboardPlace& place)
{
    for (LeaderboardPlace& existing : LeaderboardPlaces) {
        if (existing.Place == place.Place) {
            existing = place;
            return;
        }
    }
    // Appended without sorting; SetPlayerStat sorts by Place before it inserts.
    LeaderboardPlaces.push_back(place);
}

// Null when absent. The pointer goes into the vector, so adding or removing entries can invalidate
// it.
const LeaderboardPlace* Leaderboard::Find(std::string_view name) const
{
    const auto found = std::find_if(LeaderboardPlaces.begin(), LeaderboardPlaces.end(),
                                    [name](const LeaderboardPlace& place) { return place.Name == name; });
    return found != LeaderboardPlaces.end() ? &*found : nullptr;
}

// With scores 30, 20, 10 at places 1 to 3, a new name with 20 takes place 2, the old second and
// third become 3 and 4, and the last is popped.
bool Leaderboard::SetPlayerStat(std::string_view name, int score)
{
    const LeaderboardPlace* existing = Find(name);
    if (existing != nullptr && existing->Score == score) {
        return false;
    }
    // Noted now, as Remove erases from the vector and leaves `existing` unusable.
    const bool wasOnBoard = existing != nullptr;
    if (wasOnBoard) {
        Remove(static_cast<size_t>(existing - LeaderboardPlaces.data()));
    }
    std::stable_sort(LeaderboardPlaces.begin(), LeaderboardPlaces.end(),
                     [](const LeaderboardPlace& a, const LeaderboardPlace& b) { return a.Place < b.Place; });
    const bool inserted = Insert(name, score);
    if (inserted && !wasOnBoard && !LeaderboardPlaces.empty()) {
        LeaderboardPlaces.pop_back();
    }
    return inserted || wasOnBoard;
}

void Leaderboard::Remove(size_t index)
{
    const int removedPlace = LeaderboardPlaces[index].Place;
    LeaderboardPlaces.erase(LeaderboardPlaces.begin() + static_cast<std::ptrdiff_t>(index));
    for (LeaderboardPlace& place : LeaderboardPlaces) {
        if (place.Place > removedPlace) {
            --place.Place;
        }
    }
}

// False when no entry scores `score` or less, which includes an empty list.
bool Leaderboard::Insert(std::string_view name, int score)
{
    const auto at = std::find_if(LeaderboardPlaces.begin(), LeaderboardPlaces.end(),
                                 [score](const LeaderboardPlace& place) { return place.Score <= score; });
    if (at == LeaderboardPlaces.end()) {
        return false;
    }
    const int newPlace = at->Place;
    for (LeaderboardPlace& place : LeaderboardPlaces) {
        if (place.Place >= newPlace) {
            ++place.Place;
        }
    }
    LeaderboardPlaces.insert(at, LeaderboardPlace(newPlace, std::string(name), score));
    return true;
}

bool Leaderboard::ChangeNickname(std::string_view newName, std::string_view oldName)
{
    for (LeaderboardPlace& place : LeaderboardPlaces) {
        if (place.Name == oldName) {
            place.Name = newName;
            return true;
        }
    }
    return false;
}

void Leaderboard::SortByScore()
{
    // Scores 10, 30, 20 end as 30, 20, 10 at places 1, 2, 3, whatever their old numbers.
    std::stable_sort(LeaderboardPlaces.begin(), LeaderboardPlaces.end(),
                     [](const LeaderboardPlace& a, const LeaderboardPlace& b) { return a.Score > b.Score; });
    for (size_t i = 0; i < LeaderboardPlaces.size(); ++i) {
        LeaderboardPlaces[i].Place = static_cast<int>(i) + 1;
    }
}

} // namespace Development::Leaderboards
