#pragma once

#include "tests/game/shell/ShellFixture.h"

#include "game/shell/Vocabulary.h"

#include <functional>
#include <string>
#include <vector>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
}

namespace Testing {

// The match events of the hub while it lives, counted and remembered.
class MatchEvents {
public:
    MatchEvents();
    ~MatchEvents();
    MatchEvents(const MatchEvents&) = delete;
    MatchEvents& operator=(const MatchEvents&) = delete;

    int Joined = 0;
    int Spawned = 0;
    int Started = 0;
    int Finished = 0;
    int Dead = 0;
    std::vector<std::string> LeaveTypes;
    Development::Characters::Character* FinishedWith = nullptr;
    std::vector<std::string> ScenesLoaded;

private:
    Engine::ListenerToken joined;
    Engine::ListenerToken spawned;
    Engine::ListenerToken started;
    Engine::ListenerToken finished;
    Engine::ListenerToken dead;
    Engine::ListenerToken left;
    Engine::ListenerToken loaded;
};

// A match as the game plays one: the menu, the mode chosen, a match scene
// loaded through the scene loader, and the room the room manager makes.
class MatchFixture : public ShellFixture {
public:
    MatchFixture();

    using Character = Development::Characters::Character;
    using Room = Development::Match::Room;

    // Loads the menu and waits until it is announced.
    void OpenMenu();
    // From the menu: selects `mode`, loads `scene` and steps until its room
    // has spawned everyone (or, without `everyoneIn`, until the room exists).
    Room& EnterMatch(Development::RoomMode mode, const std::string& scene, bool everyoneIn = true);
    // Steps frames until `done` holds; false when `seconds` of time passed first.
    bool StepUntil(const std::function<bool()>& done, float seconds);
    // Steps until the match has started (countdown and, in Battle Royale, the
    // filling) and the characters have run their first frame.
    void StartMatch(Room& room);
    // Leaves as a player does, through the match screen's buttons: the
    // game-over panel's leave button when it shows (or the pause menu's), then
    // the statistics panel's menu button. False when a button never showed.
    bool LeaveThroughTheScreens(Room& room);
    // Zone timings short enough for a test (applied at the menu's start-up).
    void UseQuickZone(int shrinks = 2);
    // From the menu on, bots stand where they spawn and hold their fire (for
    // tests of other things than the bots).
    void IdleBots();

    std::vector<Character*> Characters(const Room& room) const;
    std::vector<Character*> Bots(const Room& room) const;
};

} // namespace Testing
