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

class RoomCanvas;

// The end of a Battle Royale for the player, on its death or its win: the
// nickname, the place and a word of praise or comfort, shown by the match
// screen after its game-over delay.
class BRGameOverUi : public Engine::ComponentOf<BRGameOverUi> {
public:
    Engine::Ref<Engine::Text> Nickname;
    Engine::Ref<Engine::Text> Place;
    Engine::Ref<Engine::Text> PlaceText;
    Engine::Ref<Engine::Text> CongratsText;
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<RoomCanvas> roomCanvas;

    template <class F>
    static void Fields(F& f)
    {
        f("Nickname", &BRGameOverUi::Nickname);
        f("Place", &BRGameOverUi::Place);
        f("PlaceText", &BRGameOverUi::PlaceText);
        f("CongratsText", &BRGameOverUi::CongratsText);
        f("Panel", &BRGameOverUi::Panel);
        f("roomCanvas", &BRGameOverUi::roomCanvas);
    }

    // The place the player finished in: the living plus one when it is dead.
    static int PlaceOf(const Match::Room& room);

    // Hub listeners.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);
    void OnMatchFinished(Match::Room* room, Characters::Character* winner);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Show(const Match::Room& room);

    bool listening = false;
};

} // namespace Development::Ui
