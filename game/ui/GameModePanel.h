#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/Vocabulary.h"

namespace Engine {
class Button;
}

namespace Development::Ui {

// The menu's mode chooser: each button selects its mode, reports it to the
// analytics and loads a random scene of it, as a match started from the
// command line does.
class GameModePanel : public Engine::ComponentOf<GameModePanel> {
public:
    Engine::Ref<Engine::Button> DeathmatchButton;
    Engine::Ref<Engine::Button> BattleRoyaleButton;

    template <class F>
    static void Fields(F& f)
    {
        f("DeathmatchButton", &GameModePanel::DeathmatchButton);
        f("BattleRoyaleButton", &GameModePanel::BattleRoyaleButton);
    }

    // Selects the mode and loads a scene of it (nothing without a loader).
    static void StartMatch(RoomMode mode);
    void StartDeathmatch() { StartMatch(RoomMode::Deathmatch); }
    void StartBattleRoyale() { StartMatch(RoomMode::BattleRoyale); }

protected:
    void OnFirstFrame() override;
};

} // namespace Development::Ui
