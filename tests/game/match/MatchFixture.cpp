/*
 * Lets tests play a match from outside: set it up, enter its scene, start it and leave through the
 * buttons a player would press. Waiting is done by stepping frames until a condition holds or a
 * limit of game time runs out, so nothing here sleeps. MatchEvents listens to the game's shared
 * events and keeps counts for tests to compare. The usual order is to set remote values and bot
 * switches, then EnterMatch, StartMatch and LeaveThroughTheScreens.
 */
#include "tests/game/match/MatchFixture.h"

#include "engine/ui/Button.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/RemoteConfigFetcher.h"
#include "game/ui/RoomCanvas.h"

namespace Testing {

using Development::Events::EventManager;
using Development::Match::Repositories::ZoneRepository;

// Each handler captures this, so the object has to stay at the same address while subscribed. The
// values returned by Add are kept because the destructor needs them to unsubscribe.
MatchEvents::MatchEvents()
    : joined(EventManager::OnJoinedRoom.Add([this](auto*, auto*) { ++Joined; })),
      spawned(EventManager::OnCharacterSpawned.Add([this](auto*) { ++Spawned; })),
      started(EventManager::OnMatchStarted.Add([this](auto*) { ++Started; })),
      finished(EventManager::OnMatchFinished.Add([this](auto*, auto* character) {
          ++Finished;
          FinishedWith = character;
      })),
      dead(EventManager::OnCharacterDead.Add([this](auto*, auto*) { ++Dead; })),
      left(EventManager::OnMatchLeft.Add([this](auto*, const std::string& type) { LeaveTypes.push_back(type); })),
      loaded(EventManager::OnSceneLoaded.Add([this](const std::string& scene) { ScenesLoaded.push_back(scene); }))
{
}

// The events are static and outlive this object; a handler left behind would write to counters
// that no longer exist.
MatchEvents::~MatchEvents()
{
    EventManager::OnJoinedRoom.Remove(joined);
    EventManager::OnCharacterSpawned.Remove(spawned);
    EventManager::OnMatchStarted.Remove(started);
    EventManager::OnMatchFinished.Remove(finished);
    EventManager::OnCharacterDead.Remove(dead);
    EventManager::OnMatchLeft.Remove(left);
    EventManager::OnSceneLoaded.Remove(loaded);
}

MatchFixture::MatchFixture()
{
    // The menu fetches the remote values once a run; every match here is a run of its own.
    Development::Tuning::RemoteConfigFetcher::Fetched = false;
}

void MatchFixture::OpenMenu()
{
    LoadMenu();
    WaitForMenu();
}

MatchFixture::Room& MatchFixture::EnterMatch(Development::RoomMode mode, const std::string& scene, bool everyoneIn)
{
    // The mode is chosen before the scene is loaded, so that it is already set when the room comes
    // up.
    Development::GameManager::Instance()->SelectRoomMode(mode);
    Development::SceneLoader::Instance()->LoadScene(scene);
    Room* room = nullptr;
    const bool spawned = StepUntil(
        [&] {
            // Asks for the current room on every check, because the load may take several frames
            // and a room of another scene does not count. With everyoneIn false, the first room of
            // the right scene is enough.
            room = Room::Current();
            return room != nullptr && room->GetSceneObject()->GetScene()->GetName() == scene &&
                   (!everyoneIn || room->PlayersAmount() == room->MaxPlayersAmount);
        },
        30.0f);
    EXPECT_TRUE(spawned) << "the room of " << scene << " did not fill";
    // A room that did not fill only records a failure and is still returned. With no room at all
    // there is nothing to refer to, so this throws and ends the test.
    if (room == nullptr) {
        throw std::runtime_error("no room in " + scene);
    }
    return *room;
}

// Tests the condition before each frame and once more after the last, so a condition that already
// holds costs no frame. With a frame of 0.25 s, a limit of 0.5 s allows 3 frames.
bool MatchFixture::StepUntil(const std::function<bool()>& done, float seconds)
{
    const int frames = static_cast<int>(seconds / FrameDelta) + 1;
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) {
            return true;
        }
        Step();
    }
    return done();
}

void MatchFixture::StartMatch(Room& room)
{
    // A failed ASSERT returns from this function only; the calling test carries on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(StepUntil([&] { return room.MatchStarted(); }, 30.0f)) << "the match did not start";
    Step(); // the characters, shown at the start, run their first frame
}

// Returns false, without failing the test, when a screen or button is not there or does not become
// usable. True means that the last button was clicked, not that the menu has loaded, so the caller
// still has to step frames.
bool MatchFixture::LeaveThroughTheScreens(Room& room)
{
    using Development::Ui::RoomCanvas;
    RoomCanvas* screen = RoomCanvas::Current();
    if (screen == nullptr) {
        return false;
    }
    if (!room.IsLeft()) {
        Engine::Button* leave = screen->LeaveMatchButton.Get();
        // If the leave button is not usable within 5 s, the way out is the pause screen, whose own
        // button must be usable as soon as it opens. A room that has already been left skips this
        // part.
        if (!StepUntil([&] { return leave != nullptr && leave->IsUsable(); }, 5.0f)) {
            screen->PauseButton();
            leave = screen->ToMainMenuButton.Get();
        }
        if (leave == nullptr || !leave->IsUsable()) {
            return false;
        }
        leave->Click();
    }
    Engine::Button* menu = screen->MainMenuButton.Get();
    if (!StepUntil([&] { return menu != nullptr && menu->IsUsable(); }, 5.0f)) {
        return false;
    }
    menu->Click();
    return true;
}

// The menu fetches remote values once a run, so these belong in place before it opens.
void MatchFixture::UseQuickZone(int shrinks)
{
    Engine::TestRemoteConfig& remote = Platform().RemoteConfig();
    remote.Set(ZoneRepository::NumberOfZonesKey, shrinks);
    remote.Set(ZoneRepository::TimeForNextZoneGenerationKey, 1.0);
    remote.Set(ZoneRepository::TimeForZoneStartsToShrinkKey, 1.0);
    remote.Set(ZoneRepository::ZoneShrinkSpeedKey, 25.0);
    remote.Set(ZoneRepository::ZoneDamageKey, 25);
    remote.Set(ZoneRepository::ZoneTickTimeKey, 0.5);
}

// The switches sit on the shared GameManager, not on single bots, so no room is needed yet, but
// the GameManager must already exist.
void MatchFixture::IdleBots()
{
    Development::GameManager& game = *Development::GameManager::Instance();
    game.EnableBotMove = false;
    game.EnableBotAttack = false;
}

// The list is a snapshot: characters that join after the call are not in it.
std::vector<MatchFixture::Character*> MatchFixture::Characters(const Room& room) const
{
    std::vector<Character*> characters;
    for (const auto& entry : room.Players()) {
        characters.push_back(entry.Get());
    }
    return characters;
}

std::vector<MatchFixture::Character*> MatchFixture::Bots(const Room& room) const
{
    std::vector<Character*> bots;
    for (Character* character : Characters(room)) {
        if (!character->IsPlayer) {
            bots.push_back(character);
        }
    }
    return bots;
}

} // namespace Testing
