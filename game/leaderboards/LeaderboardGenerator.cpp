/*
 * Builds the made-up competitors of a board and lets existing scores grow. Generate first takes
 * one name per place from Names, then walks down the board lowering the score by a random step.
 * Names empties a private list of distinct nicknames and turns to numbered names once it runs out.
 * Every draw comes from Daily::MetaRandom, so the number and order of draws here also shift what
 * its other users get.
 */
#include "game/leaderboards/LeaderboardGenerator.h"

#include "game/daily/MetaRandom.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_set>

namespace Development::Leaderboards {

namespace {

constexpr int GrowthLimit = 50;

std::vector<std::string> Distinct(const std::vector<std::string>& nicknames)
{
    // The views in `seen` point into `nicknames`, which outlives them; views into `names` would
    // dangle when that vector grows.
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : nicknames) {
        if (seen.insert(name).second) {
            names.push_back(name);
        }
    }
    return names;
}

// If "Rival 51" is already on the board, place 51 becomes "Rival 51-2", then "Rival 51-3", until a
// name is free.
std::string NumberedName(int place, const std::vector<std::string>& used)
{
    std::string name = Engine::Format("Rival {}", place);
    for (int extra = 2; std::find(used.begin(), used.end(), name) != used.end(); ++extra) {
        name = Engine::Format("Rival {}-{}", place, extra);
    }
    return name;
}

} // namespace

std::vector<std::string> LeaderboardGenerator::Names(int amount, const std::vector<std::string>& nicknames)
{
    std::vector<std::string> unused = Distinct(nicknames);
    if (static_cast<int>(unused.size()) < amount) {
        Engine::Log::Warning(Engine::Format("The nickname list holds {} names for boards of {} places; the rest "
                                            "are numbered",
                                            unused.size(), amount));
    }
    std::vector<std::string> chosen;
    Engine::Random& random = Daily::MetaRandom::Get();
    for (int place = 1; place <= amount; ++place) {
        if (unused.empty()) {
            chosen.push_back(NumberedName(place, chosen));
            continue;
        }
        // Range leaves out its upper bound, so the index stays inside the list.
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(unused.size())));
        chosen.push_back(std::move(unused[index]));
        unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return chosen;
}

Leaderboard LeaderboardGenerator::Generate(const FieldShape& field, int amount,
                                           const std::vector<std::string>& nicknames)
{
    Leaderboard board;
    Engine::Random& random = Daily::MetaRandom::Get();
    std::vector<std::string> names = Names(amount, nicknames);
    int score = random.Range(field.FirstLowest, field.FirstHighest + 1);
    for (int place = 1; place <= amount; ++place) {
        board.LeaderboardPlaces.emplace_back(place, std::move(names[static_cast<size_t>(place) - 1]), score);
        score -= random.Range(0, field.Step);
        // With a floor of 8, a score of 9 that drops by 2 is set to 8, and the places below stay
        // at 8.
        if (field.Floor && score <= *field.Floor) {
            score = *field.Floor;
        }
    }
    return board;
}

void LeaderboardGenerator::Grow(Leaderboard& leaderboard)
{
    Engine::Random& random = Daily::MetaRandom::Get();
    for (LeaderboardPlace& place : leaderboard.LeaderboardPlaces) {
        const int gain = random.Range(0, GrowthLimit);
        // The comparison comes before the addition because a signed overflow would be undefined.
        place.Score =
            place.Score > std::numeric_limits<int>::max() - gain ? std::numeric_limits<int>::max() : place.Score + gain;
    }
    // Gains are drawn separately, so 90 + 49 can overtake 100 + 0.
    leaderboard.SortByScore();
}

} // namespace Development::Leaderboards
