#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/match/BotsRatio.h"
#include "game/shell/Vocabulary.h"

#include <optional>
#include <vector>

namespace Development::Match {

class Room;

// One per match scene: builds the bot mix for the player's level and creates
// the room of the selected mode at its first frame, and holds the game's time
// scale at Slow every frame (at 0 while the match is paused).
class RoomManager : public Engine::ComponentOf<RoomManager> {
public:
    // The low levels' mix covers profile levels up to, not including, this one.
    static constexpr int HighLevelsFrom = 20;

    float Slow = 1.0f;
    Engine::Ref<Engine::SceneObject> DeathmatchRoomTemplate;
    Engine::Ref<Engine::SceneObject> BattleRoyaleRoomTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("Slow", &RoomManager::Slow);
        f("DeathmatchRoomTemplate", &RoomManager::DeathmatchRoomTemplate);
        f("BattleRoyaleRoomTemplate", &RoomManager::BattleRoyaleRoomTemplate);
    }

    // Two entries from the room repository's current values (a later remote
    // refresh does not change a room already built).
    void InitBotsRatio();
    // Null for RoomMode::Any, or when the mode has no template.
    Room* InstantiateRoom(Development::RoomMode mode);
    // The first entry covering the profile's level.
    std::optional<BotsRatio> GetBotsRatioByPlayerLevel() const;
    std::optional<BotsRatio> GetBotsRatioByLevel(int level) const;
    const std::vector<BotsRatio>& BotsRatios() const { return botsRatioList; }
    // The pause menu's stop: holding the time scale at 0 here keeps the
    // per-frame reset to Slow from running the match on behind the menu.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<BotsRatio> botsRatioList;
    bool isPaused = false;
};

} // namespace Development::Match
