#include "app/MatchSession.h"

#include "app/HeadlessScreens.h"
#include "engine/core/Runtime.h"
#include "game/match/LeaveTimer.h"
#include "game/match/MatchResult.h"
#include "game/match/Room.h"
#include "game/shell/EventManager.h"

#include <cstdio>

namespace App {

using Development::Events::EventManager;
using Development::Match::Room;

MatchSession::MatchSession(Engine::Runtime& owner, std::optional<float> leaveAfterSeconds, bool printJson,
                           bool withoutWindow)
    : runtime(owner), leaveAfter(leaveAfterSeconds), printResultJson(printJson), headless(withoutWindow)
{
    sceneToken = EventManager::OnSceneLoaded.Add([this](const std::string& scene) { OnSceneLoaded(scene); });
    leftToken = EventManager::OnMatchLeft.Add([this](Room*, const std::string&) { left = true; });
    resultToken = Room::OnResult.Add([this](const Development::Match::MatchResult& result) { OnResult(result); });
}

MatchSession::~MatchSession()
{
    EventManager::OnSceneLoaded.Remove(sceneToken);
    EventManager::OnMatchLeft.Remove(leftToken);
    Room::OnResult.Remove(resultToken);
}

void MatchSession::OnSceneLoaded(const std::string& scene)
{
    if (scene == "MenuScene") {
        over = left;
        return;
    }
    if (leaveAfter) {
        auto& timer = runtime.CreateObject("LeaveTimer").AddComponent<Development::Match::LeaveTimer>();
        timer.Seconds = *leaveAfter;
    }
    if (headless) {
        runtime.CreateObject("HeadlessScreens").AddComponent<HeadlessScreens>();
    }
}

void MatchSession::OnResult(const Development::Match::MatchResult& result) const
{
    if (printResultJson) {
        std::printf("%s\n", result.ToJson().c_str());
        std::fflush(stdout);
    }
}

} // namespace App
