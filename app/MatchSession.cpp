/*
 * Ties the matches of one run to the command line's options by listening to the game's events for
 * as long as the session lives. Each scene other than the menu gets objects for the chosen
 * options, and the results, tallies and digests announced by events are printed to standard
 * output. Leaving a match sets left, and the next menu load copies that into over, which ends the
 * headless loop.
 */
#include "app/MatchSession.h"

#include "app/AppOptions.h"
#include "app/HeadlessScreens.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/bots/Autoplay.h"
#include "game/match/LeaveTimer.h"
#include "game/match/MatchDigest.h"
#include "game/match/MatchResult.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"

#include <cstdio>

namespace App {

using Development::Bots::CombatantTally;
using Development::Events::EventManager;
using Development::Match::MatchDigest;
using Development::Match::Room;

MatchSession::MatchSession(Engine::Runtime& owner, const AppOptions& options)
    : runtime(owner), leaveAfter(options.LeaveAfter), printResultJson(options.ResultJson),
      printCombatants(options.CombatantsJson), printDigest(options.Digest), idleBots(options.IdleBots),
      headless(options.Headless)
{
    if (options.Autoplay) {
        const auto level = Engine::EnumFromString<Development::BotDifficulty>(options.AutoplayDifficulty);
        // A difficulty name that is not in the enum falls back to Hard.
        autoplay =
            std::make_unique<Development::Bots::Autoplay>(runtime, level.value_or(Development::BotDifficulty::Hard));
    }
    // The listeners capture this, so the session must not move in memory, and the destructor has
    // to remove each of them.
    sceneToken = EventManager::OnSceneLoaded.Add([this](const std::string& scene) { OnSceneLoaded(scene); });
    leftToken = EventManager::OnMatchLeft.Add([this](Room*, const std::string&) { left = true; });
    resultToken = Room::OnResult.Add([this](const Development::Match::MatchResult& result) { OnResult(result); });
    tallyToken = CombatantTally::OnTally.Add([this](const auto& rows) { OnTally(rows); });
    digestToken = MatchDigest::OnDigest.Add([this](uint64_t digest) { OnDigest(digest); });
}

MatchSession::~MatchSession()
{
    EventManager::OnSceneLoaded.Remove(sceneToken);
    EventManager::OnMatchLeft.Remove(leftToken);
    Room::OnResult.Remove(resultToken);
    CombatantTally::OnTally.Remove(tallyToken);
    MatchDigest::OnDigest.Remove(digestToken);
}

void MatchSession::OnSceneLoaded(const std::string& scene)
{
    if (scene == "MenuScene") {
        // The menu also loads before the first match. At that point left is still false, so the
        // session is not yet over.
        over = left;
        if (Development::GameManager* game = Development::GameManager::Instance(); game != nullptr && idleBots) {
            game->EnableBotMove = false;
            game->EnableBotAttack = false;
        }
        return;
    }
    // From here on the scene is taken to be a match. The objects are created anew on each such
    // load, so a later match gets its own.
    if (leaveAfter) {
        auto& timer = runtime.CreateObject("LeaveTimer").AddComponent<Development::Match::LeaveTimer>();
        timer.Seconds = *leaveAfter;
    }
    if (headless) {
        runtime.CreateObject("HeadlessScreens").AddComponent<HeadlessScreens>();
    }
    if (printCombatants) {
        runtime.CreateObject("CombatantTally").AddComponent<CombatantTally>();
    }
    if (printDigest) {
        runtime.CreateObject("MatchDigest").AddComponent<MatchDigest>();
    }
}

void MatchSession::OnResult(const Development::Match::MatchResult& result) const
{
    if (printResultJson) {
        std::printf("%s\n", result.ToJson().c_str());
        std::fflush(stdout);
    }
}

void MatchSession::OnTally(const std::vector<CombatantTally::Row>& rows) const
{
    for (const CombatantTally::Row& row : rows) {
        std::printf("%s\n", row.ToJson().c_str());
    }
    // Flushed at once, so a program reading the output through a pipe gets the lines without
    // waiting for the buffer to fill.
    std::fflush(stdout);
}

void MatchSession::OnDigest(uint64_t digest) const
{
    // Padded with zeros to 16 hex digits, so digests line up and compare as text: 31 prints as
    // 000000000000001f. The cast matches the format on platforms where uint64_t is another type.
    std::printf("Match digest: %016llx\n", static_cast<unsigned long long>(digest));
    std::fflush(stdout);
}

} // namespace App
