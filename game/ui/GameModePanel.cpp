/*
 * Binds whichever mode buttons are present on the first frame and starts a match of the chosen
 * mode from either.
 */
#include "game/ui/GameModePanel.h"

#include "engine/ui/Button.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"

namespace Development::Ui {

void GameModePanel::OnFirstFrame()
{
    if (Engine::Button* button = DeathmatchButton.Get()) {
        button->OnClick.Add(this, &GameModePanel::StartDeathmatch);
    }
    if (Engine::Button* button = BattleRoyaleButton.Get()) {
        button->OnClick.Add(this, &GameModePanel::StartBattleRoyale);
    }
}

void GameModePanel::StartMatch(RoomMode mode)
{
    SceneLoader* loader = SceneLoader::Instance();
    GameManager* game = GameManager::Instance();
    if (loader == nullptr || game == nullptr) {
        return;
    }
    // The scene is picked first: with none for the mode, the selected mode stays as it was and no
    // event is sent. The mode is set before the load begins.
    if (const auto scene = loader->GetSceneRepository().GetRandomSceneForMode(mode)) {
        game->SelectRoomMode(mode);
        Services::AnalyticsManager::Event_GameType(mode);
        loader->LoadScene(*scene);
    }
}

} // namespace Development::Ui
