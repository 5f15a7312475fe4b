#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// Before the start: "Waiting players.." while the room fills, then the
// seconds left; it hides itself when the match starts.
class TimeBeforeMatchUi : public Engine::ComponentOf<TimeBeforeMatchUi> {
public:
    Engine::Ref<Engine::Text> Timer;

    template <class F>
    static void Fields(F& f)
    {
        f("Timer", &TimeBeforeMatchUi::Timer);
    }

    // Hub listener.
    void OnMatchStarted(Match::Room* room);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    bool listening = false;
};

} // namespace Development::Ui
