// A whole seeded Battle Royale of ten, the player's character playing itself:
// it ends with one winner, and the same seed plays the same match again, in
// this process and in a second one (the match digest says so).
#include "tests/support/SecondProcess.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/TestServices.h"
#include "engine/ui/Button.h"
#include "game/GameSetup.h"
#include "game/bots/Autoplay.h"
#include "game/bots/CombatantTally.h"
#include "game/match/MatchDigest.h"
#include "game/match/MatchResult.h"
#include "game/match/Room.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/RemoteConfigFetcher.h"
#include "game/ui/RoomCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Development::Events::EventManager;
using Development::Match::MatchDigest;
using Development::Match::Room;
using Development::Match::Repositories::ZoneRepository;
using Testing::SecondProcess;

constexpr float FrameDelta = 1.0f / 30.0f;
constexpr uint64_t Seed = 21;
const char* const DigestFileVariable = "THICKET_MATCH_DIGEST_FILE";

// One match in a runtime of its own, as `thicket --headless --mode
// battle-royale --autoplay --seed 21` plays it (with a quicker zone, so the
// test stays short).
class SelfPlayedRoyale {
public:
    SelfPlayedRoyale()
    {
        Development::LoadingScreen::Showed = false;
        Development::GameManager::GameCount = 0;
        Development::Tuning::RemoteConfigFetcher::Fetched = false;
        services.RemoteConfig().Set(ZoneRepository::TimeForNextZoneGenerationKey, 8.0);
        services.RemoteConfig().Set(ZoneRepository::TimeForZoneStartsToShrinkKey, 4.0);
        services.RemoteConfig().Set(ZoneRepository::ZoneShrinkSpeedKey, 3.0);
        Engine::Random::Shared().Seed(Seed);
        setup = std::make_unique<Development::GameSetup>(runtime);
        autoplay = std::make_unique<Development::Bots::Autoplay>(runtime, Development::BotDifficulty::Hard);
        loaded = EventManager::OnSceneLoaded.Add([this](const std::string& scene) { OnSceneLoaded(scene); });
        digested = MatchDigest::OnDigest.Add([this](uint64_t value) { Digest = value; });
        tallied = Development::Bots::CombatantTally::OnTally.Add([this](const auto& rows) { Rows = rows; });
        results = Room::OnResult.Add([this](const Development::Match::MatchResult& result) { Result = result; });
    }
    ~SelfPlayedRoyale()
    {
        EventManager::OnSceneLoaded.Remove(loaded);
        MatchDigest::OnDigest.Remove(digested);
        Development::Bots::CombatantTally::OnTally.Remove(tallied);
        Room::OnResult.Remove(results);
        EventManager::OnMatchLeft.Remove(leftToken);
        autoplay.reset();
        runtime.Quit();
        setup.reset();
    }
    SelfPlayedRoyale(const SelfPlayedRoyale&) = delete;
    SelfPlayedRoyale& operator=(const SelfPlayedRoyale&) = delete;

    // Plays from the menu to the menu again after the match.
    SelfPlayedRoyale& Play()
    {
        runtime.LoadScene("MenuScene");
        for (int frame = 0; frame < 20 * 60 * 30 && !(left && inMenu); ++frame) {
            runtime.Frame(FrameDelta);
            PressTheScreensButtons();
        }
        if (!left) {
            throw std::runtime_error("the match did not end");
        }
        return *this;
    }

    // As the player does once the match is over: the game-over panel's leave
    // button, then the statistics' menu button.
    void PressTheScreensButtons() const
    {
        Development::Ui::RoomCanvas* screen = Development::Ui::RoomCanvas::Current();
        const Room* room = Room::Current();
        // The game-over panel shows at the player's own death too; the match is watched to its end.
        if (screen == nullptr || (!left && (room == nullptr || !room->IsMatchFinished()))) {
            return;
        }
        Engine::Button* button = left ? screen->MainMenuButton.Get() : screen->LeaveMatchButton.Get();
        if (button != nullptr && button->IsUsable()) {
            button->Click();
        }
    }

    uint64_t Digest = 0;
    Development::Match::MatchResult Result;
    std::vector<Development::Bots::CombatantTally::Row> Rows;

private:
    void OnSceneLoaded(const std::string& scene)
    {
        if (scene == "MenuScene") {
            inMenu = left;
            if (!started) {
                started = true;
                Development::GameManager::Instance()->SelectRoomMode(Development::RoomMode::BattleRoyale);
                Development::SceneLoader::Instance()->LoadScene("BR_Tropical");
            }
            return;
        }
        runtime.CreateObject("MatchDigest").AddComponent<MatchDigest>();
        runtime.CreateObject("CombatantTally").AddComponent<Development::Bots::CombatantTally>();
        EventManager::OnMatchLeft.Remove(leftToken);
        leftToken = EventManager::OnMatchLeft.Add([this](Room*, const std::string&) { left = true; });
    }

    Engine::TestServices services;
    Engine::Runtime runtime;
    std::unique_ptr<Development::GameSetup> setup;
    std::unique_ptr<Development::Bots::Autoplay> autoplay;
    Engine::ListenerToken loaded;
    Engine::ListenerToken digested;
    Engine::ListenerToken tallied;
    Engine::ListenerToken results;
    Engine::ListenerToken leftToken;
    bool started = false;
    bool left = false;
    bool inMenu = false;
};

TEST(WholeMatchTest, ASelfPlayedRoyaleEndsWithOneWinnerAndReplaysTheSame)
{
    SecondProcess child("WholeMatchTest.WritesItsDigestWhenAsked", DigestFileVariable);
    ASSERT_TRUE(child.Started());
    uint64_t first = 0;
    {
        SelfPlayedRoyale match;
        match.Play();
        first = match.Digest;
        EXPECT_FALSE(match.Result.Winner.empty()) << match.Result.ToLine();
        EXPECT_GT(match.Result.Duration, 30.0f) << "a match was fought, second by second in the digest";
        ASSERT_EQ(match.Rows.size(), 10u);
        int winners = 0;
        int kills = 0;
        for (const auto& row : match.Rows) {
            winners += row.Won ? 1 : 0;
            kills += row.Kills;
            if (row.IsPlayer) {
                EXPECT_EQ(row.Difficulty, "Hard") << "the player's character plays itself at Hard";
                EXPECT_EQ(row.Coins, match.Result.Coins) << "the player's row is worth what leaving paid";
                EXPECT_EQ(row.Exp, match.Result.Exp);
            } else {
                // Every bot was alive for the countdown-free start at least; a kill earns experience.
                EXPECT_GT(row.Coins, 0) << row.Character;
                EXPECT_EQ(row.Exp > 0, row.Kills > 0) << row.Character;
            }
        }
        EXPECT_EQ(winners, 1);
        EXPECT_GT(kills, 0) << "the bots fought";
    }
    SelfPlayedRoyale again;
    EXPECT_EQ(again.Play().Digest, first) << "the same seed, the same match";
    EXPECT_EQ(child.Answer(), first) << "and in a second process";
}

// Run by the test above in a second process; does nothing on its own.
TEST(WholeMatchTest, WritesItsDigestWhenAsked)
{
    if (!SecondProcess::IsAsked(DigestFileVariable)) {
        GTEST_SKIP() << "only run as the second process of ASelfPlayedRoyaleEndsWithOneWinnerAndReplaysTheSame";
    }
    SelfPlayedRoyale match;
    SecondProcess::WriteAnswer(DigestFileVariable, match.Play().Digest);
}

} // namespace
