/*
 * Prepares a match scene and then governs its time scale. At the first frame it builds the table
 * of bot mixes and creates the room, which later looks up its mix here by player level. From then
 * on each frame writes the time scale anew from isPaused and Slow, so a scale set elsewhere does
 * not last.
 */
#include "game/match/RoomManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/match/Room.h"
#include "game/match/repositories/RoomRepository.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/GameManager.h"

namespace Development::Match {

using Repositories::RoomRepository;

void RoomManager::OnFirstFrame()
{
    // The table must exist before the room does, since a lookup in an empty table finds nothing
    // and the room would fall back to a default mix.
    InitBotsRatio();
    if (const GameManager* game = GameManager::Instance()) {
        InstantiateRoom(game->SelectedRoomMode);
    }
}

void RoomManager::OnFrame()
{
    Engine::Time::SetTimeScale(isPaused ? 0.0f : Slow);
}

void RoomManager::SetPaused(bool paused)
{
    isPaused = paused;
    // At once, so the frame after a resume already runs at full speed.
    Engine::Time::SetTimeScale(isPaused ? 0.0f : Slow);
}

void RoomManager::InitBotsRatio()
{
    // Cleared first, so a repeated call replaces the entries instead of doubling them.
    botsRatioList.clear();
    const RoomRepository* room = RoomRepository::Instance();
    if (room == nullptr) {
        // Without the repository every bot is Easy.
        botsRatioList.push_back({.StartFromPlayerLevel = 0, .EndAtPlayerLevel = -1});
        return;
    }
    // The values are matched by position, so they must follow the field order of BotsRatio. Level
    // 19 falls in this entry, level 20 in the next, whose end of -1 sets no upper limit.
    botsRatioList.push_back({room->LowLevelsEasyBotsPercentage(), room->LowLevelsEasy2BotsPercentage(),
                             room->LowLevelsMiddleBotsPercentage(), room->LowLevelsMiddle2BotsPercentage(),
                             room->LowLevelsHardBotsPercentage(), 0, HighLevelsFrom});
    botsRatioList.push_back({room->HighLevelsEasyBotsPercentage(), room->HighLevelsEasy2BotsPercentage(),
                             room->HighLevelsMiddleBotsPercentage(), room->HighLevelsMiddle2BotsPercentage(),
                             room->HighLevelsHardBotsPercentage(), HighLevelsFrom, -1});
}

Room* RoomManager::InstantiateRoom(Development::RoomMode mode)
{
    const Engine::Ref<Engine::SceneObject>* original = nullptr;
    if (mode == Development::RoomMode::Deathmatch) {
        original = &DeathmatchRoomTemplate;
    } else if (mode == Development::RoomMode::BattleRoyale) {
        original = &BattleRoyaleRoomTemplate;
    } else {
        return nullptr;
    }
    // Tests the template reference itself; the pointer to it is already set by this point.
    if (!*original) {
        Engine::Log::Error("RoomManager has no room template for the selected mode");
        return nullptr;
    }
    return Engine::Instantiate(*original->Get()).GetComponent<Room>();
}

std::optional<BotsRatio> RoomManager::GetBotsRatioByPlayerLevel() const
{
    const Profile::PlayerProfile* profile = Profile::PlayerProfile::Instance();
    // Without a profile the level counts as 0, which selects the low levels' mix.
    return GetBotsRatioByLevel(profile != nullptr ? profile->GetPlayerLevel() : 0);
}

std::optional<BotsRatio> RoomManager::GetBotsRatioByLevel(int level) const
{
    for (const BotsRatio& ratio : botsRatioList) {
        if (ratio.Covers(level)) {
            return ratio;
        }
    }
    return std::nullopt;
}

} // namespace Development::Match
