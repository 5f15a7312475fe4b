#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Engine {
class Runtime;
}

namespace Development::Match {
struct MatchResult;
}

namespace App {

// What the command line asks of the matches it starts with --mode: leave
// after --leave-after seconds of match time, print each result as JSON
// (--result-json), headless press the match screen's buttons that a player
// would (HeadlessScreens), and tell the headless loop when the match has been
// left and the menu is back, so it can stop.
class MatchSession {
public:
    MatchSession(Engine::Runtime& runtime, std::optional<float> leaveAfter, bool printResultJson, bool headless);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    // A match was left and the menu has loaded again.
    bool IsOver() const { return over; }

private:
    void OnSceneLoaded(const std::string& scene);
    void OnResult(const Development::Match::MatchResult& result) const;

    Engine::Runtime& runtime;
    std::optional<float> leaveAfter;
    bool printResultJson;
    bool headless;
    bool left = false;
    bool over = false;
    Engine::ListenerToken sceneToken;
    Engine::ListenerToken leftToken;
    Engine::ListenerToken resultToken;
};

} // namespace App
