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

// The player's kills this match and the coins they are worth so far, by the
// match reward's formula, written at every kill the player makes.
class KillsAndCoinsPanel : public Engine::ComponentOf<KillsAndCoinsPanel> {
public:
    Engine::Ref<Engine::Text> killsText;
    Engine::Ref<Engine::Text> coinsText;

    template <class F>
    static void Fields(F& f)
    {
        f("killsText", &KillsAndCoinsPanel::killsText);
        f("coinsText", &KillsAndCoinsPanel::coinsText);
    }

    // Hub listeners.
    void OnMatchStarted(Match::Room* room);
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Show(int kills);

    Engine::Ref<Match::Room> room;
    Engine::Ref<Characters::Character> player;
    bool listening = false;
};

} // namespace Development::Ui
