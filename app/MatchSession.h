#pragma once

#include "engine/core/Event.h"
#include "game/bots/CombatantTally.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Development::Bots {
class Autoplay;
}

namespace Development::Match {
struct MatchResult;
}

namespace App {

struct AppOptions;

// What the command line asks of the matches it starts with --mode: leave
// after --leave-after seconds of match time, print each result as JSON
// (--result-json), each combatant's tally (--combatants-json) and the match's
// digest (--digest), let the player's character play itself (--autoplay),
// headless press the match screen's buttons that a player would
// (HeadlessScreens), and tell the headless loop when the match has been left and the menu is back,
// so it can stop.
class MatchSession {
public:
    MatchSession(Engine::Runtime& runtime, const AppOptions& options);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // A match was left and the menu has loaded again.
    bool IsOver() const { return over; }

private:
    void OnSceneLoaded(const std::string& scene);
    void OnResult(const Development::Match::MatchResult& result) const;
    void OnTally(const std::vector<Development::Bots::CombatantTally::Row>& rows) const;
    void OnDigest(uint64_t digest) const;

    Engine::Runtime& runtime;
    std::optional<float> leaveAfter;
    bool printResultJson;
    bool printCombatants;
    bool printDigest;
    bool idleBots;
    bool headless;
    std::unique_ptr<Development::Bots::Autoplay> autoplay;
    bool left = false;
    bool over = false;
    Engine::ListenerToken sceneToken;
    Engine::ListenerToken leftToken;
    Engine::ListenerToken resultToken;
    Engine::ListenerToken tallyToken;
    Engine::ListenerToken digestToken;
};

} // namespace App
