#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/match/ISpawnManager.h"
#include "game/match/MatchResult.h"
#include "game/shell/Vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
class PlayerInfo;
} // namespace Development::Characters

namespace Development::Weapons {
class Weapon;
}

namespace Development::Profile {
class PlayerProfile;
}

namespace Development::Match {

class RoomManager;
class Score;
struct BotsRatio;

// One match: the room spawns the player's character and the bots, keeps them
// all in Players (in order of spawning; the dead stay), names the bots, counts
// down, starts the match and finishes it by its mode's rule (DeathmatchRoom,
// BattleRoyaleRoom) or when the player leaves. It lives as long as its scene.
//
//   created -> joining (all hidden) -> counting down -> started -> finished -> left
class Room : public Engine::ComponentOf<Room> {
public:
    using Character = Characters::Character;

    // The reasons a match is left, as OnMatchLeft carries them.
    static constexpr std::string_view NormalLeave = "normal"; // after the start
    static constexpr std::string_view EarlyLeave = "leave";   // during the countdown

    // Seconds of the countdown before the match, and characters in the match, player included.
    float TimeBeforeMatch = 5.0f;
    int MaxPlayersAmount = 10;

    // Raised once a match, when it is left, with what the result line says.
    static inline Engine::Event<const MatchResult&> OnResult;

    template <class F>
    static void Fields(F& f)
    {
        f("TimeBeforeMatch", &Room::TimeBeforeMatch);
        f("MaxPlayersAmount", &Room::MaxPlayersAmount);
    }

    // The room of the loaded scene (null when there is none).
    static Room* Current();

    Development::RoomMode GetRoomMode() const { return roomMode; }
    const std::vector<Engine::Ref<Character>>& Players() const { return players; }
    bool MatchStarted() const { return matchStarted; }
    bool IsMatchFinished() const { return isMatchFinished; }
    bool IsLeft() const { return isLeft; }
    float CurrTimeBeforeMatch() const { return currTimeBeforeMatch; }
    int PlayersAmount() const { return playersAmount; }
    ISpawnManager& GetSpawnManager() const { return *spawnManager; }

    // The player's character (null before it has spawned) and its standing.
    Character* GetPlayer() const;
    int AliveCount() const;
    // 1 for the best; what each mode ranks by.
    virtual int PlayerPlace() const = 0;
    // The winner of Battle Royale, the leader by score in Deathmatch; null when none.
    virtual Character* Winner() const = 0;
    // Seconds of match time from the start to the finish (or to now).
    float MatchDuration() const;
    MatchResult Result() const;

    virtual void Join(Characters::PlayerInfo* playerInfo) = 0;
    virtual void StartMatch() = 0;
    // Does nothing the second time.
    virtual void FinishMatch() = 0;
    virtual void JoiningRoom();

    Character* SpawnPlayer();
    void SpawnBots();
    void SetRandomNickname(Character& character);
    void SetCharactersState(bool state);
    void SetActivePlayerControllers(bool active);

    // The player leaves: "leave" during the countdown, "normal" after the
    // start; the match is finished and OnMatchLeft raised. A room is left once.
    void LeaveMatch();

    // Hub listeners.
    void OnCharacterSpawned(Character* character);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    Engine::Routine StartMatchWithDelay(float delay);
    Engine::Routine SetActivePlayerControllersWithDelay(bool active, float delay);
    // The bot mix for the profile's level, when the room manager has one.
    std::optional<BotsRatio> BotsRatioForPlayer() const;
    int PlayerLevel() const;
    // A character template picked uniformly from the catalogue (null without one).
    const Character* RandomCharacterTemplate() const;
    // Uniformly from the catalogue; below level 5 without the three strongest weapons.
    Weapons::Weapon* RandomBotWeapon(bool anyWeapon) const;
    static void Arm(Character& character, Weapons::Weapon* weapon);
    // The mode the menu chose (the room's own without a game manager).
    Development::RoomMode SelectedMode() const;
    void MarkStarted();
    void MarkFinished();
    void StopCountdown();

    Development::RoomMode roomMode = Development::RoomMode::Any;
    Engine::RoutineHandle startMatchRoutine;
    int playersAmount = 0;

private:
    static inline Engine::Ref<Room> current;

    void LogResult() const;
    bool IsNameTaken(const std::string& name) const;
    std::string GeneratedNickname() const;

    std::vector<Engine::Ref<Character>> players;
    Engine::Ref<RoomManager> roomManager;
    Engine::Ref<Profile::PlayerProfile> playerProfile;
    std::unique_ptr<ISpawnManager> spawnManager;
    std::vector<const std::string*> freeNames;
    bool matchStarted = false;
    bool isMatchFinished = false;
    bool isLeft = false;
    bool resultLogged = false;
    float currTimeBeforeMatch = 0.0f;
    double startTime = 0.0;
    double finishTime = 0.0;
    bool subscribed = false;
};

} // namespace Development::Match
