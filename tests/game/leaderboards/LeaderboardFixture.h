#pragma once

#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "game/leaderboards/LeaderboardRepository.h"
#include "game/profile/PlayerProfile.h"

#include <string>
#include <vector>

namespace Testing {

// The profile and the boards on a test platform (its clock stands at Monday
// 2026-01-05 12:00) with a seeded generator. Each Launch is a start of the
// game: a new repository on what the last one stored.
class LeaderboardFixture : public RuntimeFixture {
public:
    static constexpr int Places = 20;

    LeaderboardFixture();

    Development::Leaderboards::LeaderboardRepository& Launch();
    // Quits the running game (the boards are saved, as quitting does).
    void Quit();
    Development::Leaderboards::LeaderboardRepository& Relaunch()
    {
        Quit();
        return Launch();
    }

    Development::Leaderboards::LeaderboardRepository& Boards() { return *repository; }
    Development::Profile::PlayerProfile& Profile() { return *profile; }
    Engine::TestServices& Platform() { return services; }

    const Development::Leaderboards::Leaderboard& Board(Development::LeaderboardType type,
                                                        Development::LeaderboardTime time);
    static std::vector<std::string> Names(const Development::Leaderboards::Leaderboard& board);
    std::string FileText(const std::string& fileName) const;
    void AdvanceHours(double hours) { services.Clock().AdvanceSeconds(hours * 3600.0); }

private:
    Engine::TestServices services;
    Engine::SceneObject* profileHolder = nullptr;
    Engine::SceneObject* holder = nullptr;
    Development::Profile::PlayerProfile* profile = nullptr;
    Development::Leaderboards::LeaderboardRepository* repository = nullptr;
};

} // namespace Testing
