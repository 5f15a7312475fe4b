#pragma once

#include "game/match/Room.h"

namespace Development::Match {

class ZoneManager;

// The room fills gradually, as if opponents were connecting; the countdown
// starts when it is full; the zone closes in; nobody respawns; the last one
// alive wins.
class BattleRoyaleRoom : public Engine::ComponentOf<BattleRoyaleRoom, Room> {
public:
    // How long filling the room may take, and how many arrive late (after the player).
    static constexpr float ShortestConnection = 5.0f;
    static constexpr float LongestConnection = 15.0f;
    static constexpr int FewestLateArrivals = 2;
    static constexpr int MostLateArrivalsExcluded = 5;

    Engine::Ref<Engine::SceneObject> ZoneManagerTemplate;

    template <class F>
    static void Fields(F& f)
    {
        Room::Fields(f);
        f("ZoneManagerTemplate", &BattleRoyaleRoom::ZoneManagerTemplate);
    }

    void Join(Characters::PlayerInfo* playerInfo) override;
    void StartMatch() override;
    void FinishMatch() override;
    void JoiningRoom() override;
    // Dead: the living characters after the player's death, plus one; alive: those still alive.
    int PlayerPlace() const override;
    // The last one alive, once the match came down to one.
    Character* Winner() const override;
    ZoneManager* GetZoneManager() const { return zoneManager.Get(); }

    void OnCharacterDead(Character* character, Characters::IDamageable* source);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Engine::Routine SpawnProcess();

private:
    // The bot mix of the filling routine, drawn from the whole room's size.
    struct Quotas {
        int EasyBots = 0;
        int MediumBots = 0;
        int HardBots = 0;
        int RatBotsAmount = 0;
    };

    Quotas DrawQuotas() const;
    void SpawnBot(Quotas& quotas);
    void StopZone();
    Engine::Routine FinishOnceTheDeathIsHeard();

    Engine::Ref<ZoneManager> zoneManager;
    Engine::RoutineHandle spawnRoutine;
    Engine::Ref<Character> winner;
    int playerPlace = 0;
    bool decided = false;
    bool listening = false;
};

} // namespace Development::Match
