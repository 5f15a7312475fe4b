/*
 * Declares the living-players counter, whose two hub listeners are tracked separately because they
 * are added at different moments.
 */
#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {
class Room;
}

namespace Development::Ui {

// How many are still alive in a Battle Royale, from its start.
class AlivePlayersCounterUi : public Engine::ComponentOf<AlivePlayersCounterUi> {
public:
    Engine::Ref<Engine::Text> AliveCounter;
    // Hidden on the first frame and shown when a Battle Royale starts.
    Engine::Ref<Engine::SceneObject> Panel;

    template <class F>
    static void Fields(F& f)
    {
        f("AliveCounter", &AlivePlayersCounterUi::AliveCounter);
        f("Panel", &AlivePlayersCounterUi::Panel);
    }

    // Hub listeners.
    void OnMatchStarted(Match::Room* room);
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ShowCount();

    // Set on creation and cleared on destruction.
    bool listeningToStart = false;
    // Set by the first Battle Royale start, so it stays false if the component is destroyed before
    // one.
    bool listeningToDeaths = false;
};

} // namespace Development::Ui
