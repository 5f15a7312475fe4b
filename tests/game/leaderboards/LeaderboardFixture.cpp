/*
 * Runs the leaderboards over a profile on the test platform. The constructor brings up the
 * profile; Launch and Quit then start and end a repository as often as a test needs, with the
 * board files linking one run to the next.
 */
#include "tests/game/leaderboards/LeaderboardFixture.h"

#include "game/daily/MetaRandom.h"

#include <fstream>
#include <sstream>

namespace Testing {

using namespace Development::Leaderboards;

LeaderboardFixture::LeaderboardFixture()
{
    // Seeded before anything is created, so random draws repeat from run to run.
    Development::Daily::MetaRandom::Seed(1105);
    profileHolder = &GetRuntime().CreateObject("PlayerProfile");
    profile = &profileHolder->AddComponent<Development::Profile::PlayerProfile>();
    Step();
}

LeaderboardRepository& LeaderboardFixture::Launch()
{
    holder = &GetRuntime().CreateObject("LeaderboardRepository");
    repository = &holder->AddComponent<LeaderboardRepository>();
    // Set before Step, so the first frame already works with this size.
    repository->PlacesAmount = Places;
    Step();
    return *repository;
}

// Does nothing without a launched repository. Saving has to come before Destroy, which takes the
// repository with its object.
void LeaderboardFixture::Quit()
{
    if (holder == nullptr) {
        return;
    }
    repository->SaveLeaderboards();
    GetRuntime().Destroy(*holder);
    Step();
    holder = nullptr;
    repository = nullptr;
}

// Needs a launched repository. A board it doesn't have comes back as an empty one, so a test fails
// on its contents instead of crashing. Don't keep the reference past Quit.
const Leaderboard& LeaderboardFixture::Board(Development::LeaderboardType type, Development::LeaderboardTime time)
{
    const Leaderboard* board = repository->GetLeaderboard(type, time);
    static const Leaderboard none;
    return board != nullptr ? *board : none;
}

std::vector<std::string> LeaderboardFixture::Names(const Leaderboard& board)
{
    std::vector<std::string> names;
    for (const LeaderboardPlace& place : board.LeaderboardPlaces) {
        names.push_back(place.Name);
    }
    return names;
}

// Takes the name without ".xml"; a missing file gives an empty string.
std::string LeaderboardFixture::FileText(const std::string& fileName) const
{
    std::ifstream in(services.DataPath() / (fileName + ".xml"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace Testing
