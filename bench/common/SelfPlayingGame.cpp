/*
 * Sets up a seeded Battle Royale that plays itself, going through the menu to the arena, and takes
 * it down again. The constructor ends by asking for the arena; the caller then steps frames until
 * Started() and later Finished() hold. Those queries read the current Room, not this object.
 */
#include "bench/common/SelfPlayingGame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/Services.h"
#include "game/GameSetup.h"
#include "game/bots/Autoplay.h"
#include "game/characters/Character.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/Room.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneLoader.h"

namespace Engine::Bench {

using Development::Match::Room;

SelfPlayingGame::SelfPlayingGame(int characters)
{
    // These statics outlive a game, so a second one in the same process would otherwise start from
    // the first one's values.
    Development::LoadingScreen::Showed = false;
    Development::GameManager::GameCount = 0;
    Random::Shared().Seed(Seed);
    recordedAnalytics = Services::SetAnalytics(
        std::make_unique<JsonLinesAnalytics>(services.DataPath() / JsonLinesAnalytics::FileName, services.Clock()));
    Audio::Install(&sound);
    setup = std::make_unique<Development::GameSetup>(runtime);
    autoplay = std::make_unique<Development::Bots::Autoplay>(runtime, Development::BotDifficulty::Hard);
    auto& room = runtime.Templates().Get("Match/BattleRoyaleRoom");
    room.GetComponent<Development::Match::BattleRoyaleRoom>()->MaxPlayersAmount = characters;
    runtime.LoadScene("MenuScene");
    // 90 frames of 1/30 s give the menu three seconds of game time.
    for (int frame = 0; frame < 3 * 30; ++frame) {
        Frame();
    }
    Development::GameManager::Instance()->SelectRoomMode(Development::RoomMode::BattleRoyale);
    Development::SceneLoader::Instance()->LoadScene("BR_Tropical");
}

SelfPlayingGame::~SelfPlayingGame()
{
    autoplay.reset();
    // Quit runs while GameSetup still exists. The audio device is uninstalled after both, before
    // the sound member it points to is destroyed.
    runtime.Quit();
    setup.reset();
    Audio::Install(nullptr);
}

bool SelfPlayingGame::Started()
{
    return Room::Current() != nullptr && Room::Current()->MatchStarted();
}

bool SelfPlayingGame::Finished()
{
    return Room::Current() != nullptr && Room::Current()->IsMatchFinished();
}

int SelfPlayingGame::Characters()
{
    return Room::Current() != nullptr ? static_cast<int>(Room::Current()->Players().size()) : 0;
}

void SelfPlayingGame::HealEveryone()
{
    // Needs a current room, which the queries above do not: call it once Started() has held.
    for (const auto& character : Room::Current()->Players()) {
        character->SetHealth(character->GetMaxHealth());
    }
}

} // namespace Engine::Bench
