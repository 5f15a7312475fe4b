#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Component;
}

namespace Development::Match {
class Room;
class RoomManager;
} // namespace Development::Match

namespace Development::Ui {

// The pause of a match: the room manager holds the time scale at 0, so no
// timer, routine, shrink or body moves, and every character's controls are
// switched off, so neither a key nor a bot's decision fires behind the menu.
// Resuming gives each control back the state it had.
class MatchPause {
public:
    void Pause(const Match::Room& room, Match::RoomManager* manager);
    void Resume(Match::RoomManager* manager);
    bool IsPaused() const { return paused; }

private:
    struct HeldControl {
        Engine::Ref<Engine::Component> Control;
        bool WasEnabled = false;
    };

    void Hold(Engine::Component* control);

    std::vector<HeldControl> held;
    bool paused = false;
};

} // namespace Development::Ui
