/*
 * Holds the settings and state of the join notices: the template, the display time and the holder
 * are exposed through Fields, while the line stack and the subscription flag stay private.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/ui/LineStack.h"

namespace Development::Characters {
class PlayerInfo;
}

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// While a Battle Royale room fills: a line for each opponent that joins after
// the player, for RemoveConnectionLineTime seconds.
class ConnectedPlayersUi : public Engine::ComponentOf<ConnectedPlayersUi> {
public:
    // The count given to the stack when it is built on the first frame.
    static constexpr int MaxLines = 5;

    Engine::Ref<Engine::SceneObject> ConnectionLineTemplate;
    // Read at each push, not when the stack is built.
    float RemoveConnectionLineTime = 3.0f;
    Engine::Ref<Engine::SceneObject> content;

    template <class F>
    static void Fields(F& f)
    {
        f("ConnectionLineTemplate", &ConnectedPlayersUi::ConnectionLineTemplate);
        f("RemoveConnectionLineTime", &ConnectedPlayersUi::RemoveConnectionLineTime);
        f("content", &ConnectedPlayersUi::content);
    }

    const LineStack& Lines() const { return lines; }

    // Hub listener.
    void OnJoinedRoom(Characters::PlayerInfo* info, Match::Room* room);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    LineStack lines;
    // True from the Add in OnCreated to the Remove in OnDestroyed.
    bool listening = false;
};

} // namespace Development::Ui
