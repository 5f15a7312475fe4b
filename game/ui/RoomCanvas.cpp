/*
 * Drives the match screen: button presses and hub events become leaving, respawning or pausing the
 * current room, and the panels follow. Outside Battle Royale the player's death starts a countdown
 * that leaves the match when it runs out. Taking the respawn offer stops it through
 * RespawnClicked; Respawn then brings the player back, while ContinueLeaveMatch lets the countdown
 * go on with the time it had left. Both post a job, because the routines and flags here belong to
 * the main thread. OnMatchLeft puts the match panels away and shows the statistics.
 */
#include "game/ui/RoomCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/match/DeathmatchRoom.h"
#include "game/match/RespawnManager.h"
#include "game/match/Room.h"
#include "game/match/RoomManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/Rounding.h"
#include "game/ui/DamageSource.h"
#include "game/ui/Leaderboard.h"
#include "game/ui/RespawnPanel.h"
#include "game/ui/UiText.h"

namespace Development::Ui {

using Characters::Character;
using Events::EventManager;
using Match::Room;

namespace {

// A button reference that is not set is skipped, so a scene can do without it.
void Bind(const Engine::Ref<Engine::Button>& button, RoomCanvas* canvas, void (RoomCanvas::*action)())
{
    if (Engine::Button* target = button.Get()) {
        target->OnClick.Add(canvas, action);
    }
}

// Runs `job` on the main thread, from whichever thread asks.
void OnMainThread(Engine::Ref<RoomCanvas> canvas, void (RoomCanvas::*job)())
{
    MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
    // With no dispatcher the job is dropped, not run on the calling thread.
    if (dispatcher == nullptr) {
        return;
    }
    // The job holds a reference and looks the screen up when it runs, so a screen gone by then is
    // skipped.
    dispatcher->AddJob([canvas, job] {
        if (RoomCanvas* target = canvas.Get()) {
            (target->*job)();
        }
    });
}

} // namespace

RoomCanvas* RoomCanvas::Current()
{
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    return runtime != nullptr ? runtime->FindObjectOfType<RoomCanvas>(true) : nullptr;
}

void RoomCanvas::OnCreated()
{
    // Scores are heard from creation, the other events from the first frame. Each group has its
    // own flag, so a screen destroyed before its first frame removes only what it added.
    EventManager::OnPlayerScoreChanged.Add(this, &RoomCanvas::OnScoreChanged);
    listeningToScores = true;
    FindRespawnManager();
    Bind(ToMainMenuButton, this, &RoomCanvas::LeaveMatch);
}

void RoomCanvas::OnFirstFrame()
{
    // The panels' rows are made by now; the killer's line and the rest are
    // written while the match runs.
    UiText::Reserve(*GetSceneObject());
    // The table shows from the start, when everyone is in and has a score.
    if (Ui::Leaderboard* board = Leaderboard.Get()) {
        board->HidePlayerPlace();
        UiText::Show(board->GetSceneObject(), false);
    }
    EventManager::OnCharacterDead.Add(this, &RoomCanvas::OnCharacterDead);
    EventManager::OnMatchLeft.Add(this, &RoomCanvas::OnMatchLeft);
    EventManager::OnMatchStarted.Add(this, &RoomCanvas::OnMatchStarted);
    listening = true;
    BindButtons();
    LeaveMatchTime = 1.0f;
}

void RoomCanvas::BindButtons()
{
    Bind(LeaveMatchButton, this, &RoomCanvas::LeaveMatch);
    Bind(RespawnButton, this, &RoomCanvas::RespawnClicked);
    Bind(PauseMenuButton, this, &RoomCanvas::PauseButton);
    Bind(ResumeButton, this, &RoomCanvas::Resume);
    Bind(MainMenuButton, this, &RoomCanvas::ToMainMenu);
}

void RoomCanvas::OnDestroyed()
{
    if (listeningToScores) {
        EventManager::OnPlayerScoreChanged.Remove(this, &RoomCanvas::OnScoreChanged);
        listeningToScores = false;
    }
    if (listening) {
        EventManager::OnCharacterDead.Remove(this, &RoomCanvas::OnCharacterDead);
        EventManager::OnMatchLeft.Remove(this, &RoomCanvas::OnMatchLeft);
        EventManager::OnMatchStarted.Remove(this, &RoomCanvas::OnMatchStarted);
        listening = false;
    }
    // A screen torn down while paused (a scene load) must not leave the next one stopped.
    if (IsPaused()) {
        // Uses the manager already found; nothing is searched for during teardown.
        pause.Resume(roomManager.Get());
    }
}

void RoomCanvas::OnFrame()
{
    const Room* room = Room::Current();
    if (room == nullptr || room->IsLeft() || !Engine::Input::WasKeyPressed(Engine::Key::Escape)) {
        return;
    }
    // Escape toggles the menu: it opens a running match's menu and closes that of a paused one.
    SetMenuPanelVisibility(!IsPaused());
}

// The respawn offer is chosen once every listener has heard the death, so it
// reads the death counter with this death in it.
void RoomCanvas::OnAfterFrame()
{
    if (!offerRespawn) {
        return;
    }
    // Cleared before the checks, so one death gives at most one offer, even when the countdown has
    // already stopped and nothing is shown.
    offerRespawn = false;
    const Character* dead = player.Get();
    RespawnPanel* offer = RespawnOffer.Get();
    if (offer != nullptr && dead != nullptr && dead->IsDead && countingDown) {
        offer->Offer(*dead);
    }
}

void RoomCanvas::OnApplicationFocus(bool /*focused*/)
{
    PauseButton();
}

void RoomCanvas::OnApplicationPause(bool paused)
{
    // Going to the background opens the menu; coming back changes nothing here.
    if (paused) {
        PauseButton();
    }
}

void RoomCanvas::LeaveMatch()
{
    StopLeaveCountdown();
    SetMenuPanelVisibility(false);
    // A room already left is not left a second time, for instance when the button is pressed
    // again.
    if (Room* room = Room::Current(); room != nullptr && !room->IsLeft()) {
        room->LeaveMatch();
    }
}

void RoomCanvas::RespawnClicked()
{
    // The cast gives null for another kind of room or for none, and then only the countdown is
    // stopped.
    if (auto* deathmatch = dynamic_cast<Match::DeathmatchRoom*>(Room::Current())) {
        deathmatch->IsContinueUsed = true;
    }
    StopLeaveCountdown();
}

void RoomCanvas::Respawn()
{
    OnMainThread(this, &RoomCanvas::RespawnJob);
}

void RoomCanvas::ContinueLeaveMatch()
{
    OnMainThread(this, &RoomCanvas::StartLeaveCountdown);
}

void RoomCanvas::RespawnJob()
{
    // Stopped here too, since Respawn can be called without RespawnClicked before it.
    StopLeaveCountdown();
    SetGameOverPanelStatus(false);
    UiText::Show(DeathPanel.Get(), false);
    UiText::Show(KillerName ? KillerName->GetSceneObject() : nullptr, false);
    Character* character = player.Get();
    Match::RespawnManager* manager = FindRespawnManager();
    const Room* room = Room::Current();
    // If the match finished while the offer was open, the panels still close but nobody is brought
    // back.
    if (character != nullptr && manager != nullptr && room != nullptr && !room->IsMatchFinished()) {
        // The routine runs on the manager, not on this screen.
        manager->StartRoutine(manager->Respawn(character, 0.0f));
    }
}

void RoomCanvas::ToMainMenu()
{
    if (Room* room = Room::Current()) {
        room->FinishMatch();
    }
    // Lifts the pause before the menu scene is loaded.
    SetMenuPanelVisibility(false);
    if (SceneLoader* loader = SceneLoader::Instance()) {
        loader->LoadScene(loader->GetSceneRepository().GetMenuScene());
    }
}

void RoomCanvas::PauseButton()
{
    const Room* room = Room::Current();
    if (room != nullptr && !room->IsLeft()) {
        SetMenuPanelVisibility(true);
    }
}

void RoomCanvas::Resume()
{
    SetMenuPanelVisibility(false);
}

void RoomCanvas::SetMenuPanelVisibility(bool visible)
{
    const Room* room = Room::Current();
    // The pause and the menu panel change together here. Asking for the menu without a room takes
    // the other branch, so the panel stays hidden and any pause ends.
    if (visible && room != nullptr) {
        pause.Pause(*room, FindRoomManager());
    } else {
        pause.Resume(FindRoomManager());
    }
    UiText::Show(MenuPanel.Get(), visible && room != nullptr);
    if (const Engine::Button* button = PauseMenuButton.Get()) {
        // Follows the actual pause state, not the requested visibility.
        UiText::Show(button->GetSceneObject(), !IsPaused());
    }
}

void RoomCanvas::UpdateLeaderboard()
{
    const Room* room = Room::Current();
    if (Ui::Leaderboard* board = Leaderboard.Get(); board != nullptr && room != nullptr) {
        board->Show(room->Players());
    }
}

void RoomCanvas::SetStatisticsPanelVisibility(bool visible)
{
    UiText::Show(StatisticsPanel.Get(), visible);
}

void RoomCanvas::ShowGameOverPanel()
{
    // A second call restarts the delay, so one panel comes up, timed from the latest call.
    StopRoutine(gameOverPanelRoutine);
    gameOverPanelRoutine = StartRoutine(GameOverPanelRoutine());
}

void RoomCanvas::HideGameOverPanel()
{
    // Also cancels a panel still waiting for its delay.
    StopRoutine(gameOverPanelRoutine);
    SetGameOverPanelStatus(false);
}

void RoomCanvas::SetGameOverPanelStatus(bool shown)
{
    // Showing the panel puts the match display away; hiding it does not bring the display back.
    if (shown) {
        UiText::Show(MatchUi.Get(), false);
    }
    UiText::Show(GameOverPanel.Get(), shown);
}

Engine::Routine RoomCanvas::GameOverPanelRoutine()
{
    co_await Engine::WaitSeconds{GameOverPanelDelay};
    SetGameOverPanelStatus(true);
}

void RoomCanvas::OnScoreChanged(Engine::SceneObject* /*character*/, int /*score*/)
{
    UpdateLeaderboard();
}

void RoomCanvas::OnMatchStarted(Room* room)
{
    player = room != nullptr ? room->GetPlayer() : nullptr;
    if (Ui::Leaderboard* board = Leaderboard.Get()) {
        UiText::Show(board->GetSceneObject(), true);
    }
    UpdateLeaderboard();
}

void RoomCanvas::OnCharacterDead(Character* character, Characters::IDamageable* source)
{
    // Any death refreshes the table; the rest is for the player's own death.
    UpdateLeaderboard();
    Room* room = Room::Current();
    if (character != nullptr && character->IsPlayer && room != nullptr) {
        player = character;
        OnPlayerDeath(*room, source);
    }
}

void RoomCanvas::OnPlayerDeath(Room& room, Characters::IDamageable* source)
{
    // Battle Royale only names the killer for a while: no countdown and no offer.
    if (room.GetRoomMode() == RoomMode::BattleRoyale) {
        ShowKiller(source, true);
        return;
    }
    // A player's character playing itself (self-play) comes back as the bots do.
    const Character* dead = player.Get();
    if (room.IsMatchFinished() || (dead != nullptr && dead->Bot.Get() != nullptr)) {
        return;
    }
    SetMenuPanelVisibility(false);
    UiText::Show(GameOverPanel.Get(), false);
    // Set here and not in StartLeaveCountdown, so a countdown stopped at 0.4 seconds for an
    // advertisement goes on from 0.4 when it is not watched.
    currentTime = LeaveMatchTime;
    StartLeaveCountdown();
    ShowKiller(source, false);
    UiText::Show(DeathPanel.Get(), true);
    offerRespawn = true;
}

void RoomCanvas::ShowKiller(Characters::IDamageable* source, bool forAWhile)
{
    Engine::Text* text = KillerName.Get();
    if (text == nullptr) {
        return;
    }
    const Character* killer = DamageSource::Owner(source);
    std::string_view name;
    if (killer != nullptr && killer->PlayerInfo) {
        name = killer->PlayerInfo->Name;
    } else if (DamageSource::IsZone(source)) {
        name = "Ring";
    }
    UiText::Format(text, "{} killed you.", name);
    UiText::Show(text->GetSceneObject(), true);
    // An earlier timer would hide the new line too soon: with a delay of 2 seconds, a line shown
    // at 0 and again at 1.5 would vanish at 2. It is stopped even when the new line is to stay.
    StopRoutine(killerRoutine);
    if (forAWhile) {
        killerRoutine = StartRoutine(HideKillerAfter(GameOverPanelDelay));
    }
}

Engine::Routine RoomCanvas::HideKillerAfter(float seconds)
{
    co_await Engine::WaitSeconds{seconds};
    // Looked up again, as the text may have gone during the wait.
    if (Engine::Text* text = KillerName.Get()) {
        UiText::Show(text->GetSceneObject(), false);
    }
}

void RoomCanvas::StartLeaveCountdown()
{
    const Room* room = Room::Current();
    const Character* dead = player.Get();
    // Checked again on each start, because a posted job can arrive after the room was left or the
    // player came back to life.
    if (room == nullptr || room->IsLeft() || dead == nullptr || !dead->IsDead) {
        return;
    }
    StopRoutine(leaveMatchRoutine);
    leaveMatchRoutine = StartRoutine(LeaveCountdownRoutine());
}

void RoomCanvas::StopLeaveCountdown()
{
    StopRoutine(leaveMatchRoutine);
    leaveMatchRoutine = {};
    // A stopped routine never reaches its own last lines, so the flag is cleared here.
    countingDown = false;
}

Engine::Routine RoomCanvas::LeaveCountdownRoutine()
{
    countingDown = true;
    while (currentTime > 0.0f) {
        // Rounded to the nearest second: 0.6 left shows 1, 0.4 shows 0.
        UiText::SetNumber(LeaveMatchTimer.Get(), Tuning::RoundHalfToEven(currentTime));
        co_await Engine::WaitFrame{};
        currentTime -= Engine::Time::DeltaTime();
    }
    UiText::SetNumber(LeaveMatchTimer.Get(), 0);
    countingDown = false;
    // A match that finished during the countdown is not left from here.
    if (const Room* room = Room::Current(); room != nullptr && !room->IsMatchFinished()) {
        Engine::Log::Info("Leave match");
        LeaveMatch();
    }
}

void RoomCanvas::OnMatchLeft(Room* /*room*/, const std::string& /*leaveType*/)
{
    StopLeaveCountdown();
    // A game-over panel still waiting for its delay would otherwise come up over the statistics.
    StopRoutine(gameOverPanelRoutine);
    SetMenuPanelVisibility(false);
    UiText::Show(MatchUi.Get(), false);
    UiText::Show(DeathPanel.Get(), false);
    UiText::Show(GameOverPanel.Get(), false);
    SetStatisticsPanelVisibility(true);
}

Match::RespawnManager* RoomCanvas::FindRespawnManager()
{
    // Searched for only while the reference is empty, then kept.
    if (!respawnManager) {
        respawnManager = Engine::FindObjectOfType<Match::RespawnManager>();
    }
    return respawnManager.Get();
}

Match::RoomManager* RoomCanvas::FindRoomManager()
{
    if (!roomManager) {
        roomManager = Engine::FindObjectOfType<Match::RoomManager>();
    }
    return roomManager.Get();
}

} // namespace Development::Ui
