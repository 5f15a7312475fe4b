#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/ui/MatchPause.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {
class RespawnManager;
class Room;
class RoomManager;
} // namespace Development::Match

namespace Development::Ui {

class Leaderboard;
class RespawnPanel;

// The match screen: the in-match display (MatchUi), the pause menu, the
// death panel with its leave countdown and respawn offer, the Battle Royale
// game-over panel and the statistics panel after leaving. Its own panels
// listen to the hub; this component holds the actions that change the match:
// leaving, respawning and pausing.
class RoomCanvas : public Engine::ComponentOf<RoomCanvas> {
public:
    Engine::Ref<Engine::Button> LeaveMatchButton;
    Engine::Ref<Engine::Button> RespawnButton;
    Engine::Ref<Engine::Button> ToMainMenuButton;
    // The pause menu's own pair, and the statistics panel's way to the menu.
    Engine::Ref<Engine::Button> PauseMenuButton;
    Engine::Ref<Engine::Button> ResumeButton;
    Engine::Ref<Engine::Button> MainMenuButton;
    Engine::Ref<Ui::Leaderboard> Leaderboard;
    Engine::Ref<Engine::Text> LeaveMatchTimer;
    float LeaveMatchTime = 1.0f;
    Engine::Ref<Engine::SceneObject> StatisticsPanel;
    Engine::Ref<Engine::SceneObject> GameOverPanel;
    Engine::Ref<Engine::SceneObject> MenuPanel;
    Engine::Ref<Engine::SceneObject> MatchUi;
    // What the player sees between a Deathmatch death and leaving or respawning.
    Engine::Ref<Engine::SceneObject> DeathPanel;
    Engine::Ref<RespawnPanel> RespawnOffer;
    float GameOverPanelDelay = 2.0f;
    Engine::Ref<Engine::Text> KillerName;

    template <class F>
    static void Fields(F& f)
    {
        f("LeaveMatchButton", &RoomCanvas::LeaveMatchButton);
        f("RespawnButton", &RoomCanvas::RespawnButton);
        f("ToMainMenuButton", &RoomCanvas::ToMainMenuButton);
        f("PauseMenuButton", &RoomCanvas::PauseMenuButton);
        f("ResumeButton", &RoomCanvas::ResumeButton);
        f("MainMenuButton", &RoomCanvas::MainMenuButton);
        f("Leaderboard", &RoomCanvas::Leaderboard);
        f("LeaveMatchTimer", &RoomCanvas::LeaveMatchTimer);
        f("LeaveMatchTime", &RoomCanvas::LeaveMatchTime);
        f("StatisticsPanel", &RoomCanvas::StatisticsPanel);
        f("GameOverPanel", &RoomCanvas::GameOverPanel);
        f("MenuPanel", &RoomCanvas::MenuPanel);
        f("MatchUi", &RoomCanvas::MatchUi);
        f("DeathPanel", &RoomCanvas::DeathPanel);
        f("RespawnOffer", &RoomCanvas::RespawnOffer);
        f("GameOverPanelDelay", &RoomCanvas::GameOverPanelDelay);
        f("KillerName", &RoomCanvas::KillerName);
    }

    // The match screen of the loaded scene (null when there is none).
    static RoomCanvas* Current();

    // Closes the pause menu and leaves through the room's leave path.
    void LeaveMatch();
    // The player takes a respawn offer: the leave countdown stops.
    void RespawnClicked();
    // These two may be called from any thread (an advertisement's result):
    // each posts its work to the main thread.
    void Respawn();
    void ContinueLeaveMatch();
    // Finishes the room and goes back to the menu.
    void ToMainMenu();
    // The pause button (also when the application gains or loses focus).
    void PauseButton();
    // Closes the pause menu and runs the match on from where it stopped.
    void Resume();
    bool IsPaused() const { return pause.IsPaused(); }
    void UpdateLeaderboard();
    void SetStatisticsPanelVisibility(bool visible);
    void SetMenuPanelVisibility(bool visible);
    // The game-over panel, GameOverPanelDelay seconds from now.
    void ShowGameOverPanel();
    void HideGameOverPanel();
    void SetGameOverPanelStatus(bool shown);
    // Seconds left of the leave countdown; 0 while none runs.
    float LeaveCountdown() const { return countingDown ? currentTime : 0.0f; }

    // Hub listeners.
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);
    void OnScoreChanged(Engine::SceneObject* character, int score);
    void OnMatchStarted(Match::Room* room);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroyed() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void BindButtons();
    void OnPlayerDeath(Match::Room& room, Characters::IDamageable* source);
    void ShowKiller(Characters::IDamageable* source, bool forAWhile);
    void StartLeaveCountdown();
    void StopLeaveCountdown();
    void RespawnJob();
    Match::RespawnManager* FindRespawnManager();
    Match::RoomManager* FindRoomManager();
    Engine::Routine LeaveCountdownRoutine();
    Engine::Routine GameOverPanelRoutine();
    Engine::Routine HideKillerAfter(float seconds);

    Engine::Ref<Characters::Character> player;
    Engine::Ref<Match::RespawnManager> respawnManager;
    Engine::Ref<Match::RoomManager> roomManager;
    Engine::RoutineHandle leaveMatchRoutine;
    Engine::RoutineHandle gameOverPanelRoutine;
    Engine::RoutineHandle killerRoutine;
    MatchPause pause;
    float currentTime = 0.0f;
    bool countingDown = false;
    bool offerRespawn = false;
    bool listeningToScores = false;
    bool listening = false;
};

} // namespace Development::Ui
