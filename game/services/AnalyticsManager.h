#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <string>
#include <string_view>

namespace Development::Match {
class Room;
}
namespace Development::Profile {
struct PlayerMatchResult;
}

namespace Development::Services {

// The game's analytics events: names, text parameters and the moments that
// raise them. Every event but "level_start" and "level_finish" begins with
// "account_level", the profile's level. The catalogue is static, so any part
// of the game reports through it; the component, one for the run from the
// menu on, hears the match starts.
class AnalyticsManager : public Engine::ComponentOf<AnalyticsManager>, public SingleInstance<AnalyticsManager> {
public:
    static constexpr std::string_view StartEventName = "level_start";
    static constexpr std::string_view FinishEventName = "level_finish";

    // The values of "player_battle_finish", in the order they are reported.
    struct BattleFinish {
        std::string GameMode;
        int Time = 0;
        int TimeBushes = 0;
        int IngameLevel = 1;
        int Kills = 0;
        // -1 leaves "place" out.
        int Place = -1;
        std::string Weapon;
        std::string Skin;
        int BattleCount = 0;
        int Damage = 0;
        int Exp = 0;
        int RewardSoft = 0;
        bool Continue = false;
        std::string Result;
    };

    // The profile's level (1 before there is a profile).
    static int AccountLevel();

    // `level` is the level after the change (the profile's handler passes it).
    static void Event_LevelUp(int level);
    static void Event_GameType(RoomMode mode);
    static void Event_PlayerBattleStart(std::string_view gameMode, std::string_view weapon, std::string_view skin,
                                        int battleCount);
    static void Event_PlayerBattleFinish(const BattleFinish& finish);
    static void Event_SkillUpgrade(std::string_view skillName, std::string_view gameMode, int ingameLevel,
                                   int battleCount);
    static void Event_ActivePerkSelect(std::string_view perkName, std::string_view gameMode, int inGameLevel,
                                       int battleCount);
    static void Event_HardCurrency(std::string_view category, std::string_view itemId, int value);
    // Reported as "soft_currency", with the parameters of "hard_currency".
    static void Event_SoftCurrency(std::string_view category, std::string_view itemId, int value);
    static void Event_RateUs(std::string_view showReason, int rateResult);
    static void Event_VideoAdsAvailable(std::string_view adType, std::string_view placement, std::string_view result,
                                        bool connection);
    static void Event_VideoAdsStarted(std::string_view adType, std::string_view placement, std::string_view result,
                                      bool connection);
    static void Event_VideoAdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                                    bool connection);
    static void Event_PaymentSucceed(std::string_view inappId, std::string_view currency, float price,
                                     std::string_view inappType);
    static void Event_Tutorial(std::string_view stepName);
    static void Event_SkinUnlock(std::string_view skinName, std::string_view unlockType);
    static void Event_LevelStart(int level);
    static void Event_LevelFinish(int level, std::string_view result, int time, std::string_view skinName,
                                  std::string_view weaponName);

    // Hub handler of OnMatchStarted.
    void SendPlayerBattleStart(Match::Room* room);
    // When the player leaves the match screen, before the room finishes.
    static void SendPlayerBattleFinished(Match::Room* room);
    static void SendPlayerBattleFinished(const Profile::PlayerMatchResult& result);
    // A perk added to the player's character, at its in-match level.
    static void SendSkillUpgrade(std::string_view perkName, Match::Room* room, int inGameLevel);
    // The player's active ability applied, by its shown name.
    static void SendActivePerkSelect(std::string_view perkName, Match::Room* room, int inGameLevel);

    // "Increase crit chance" -> "increase_crit_chance".
    static std::string SkillName(std::string_view perkName);
    // The same into `into`, whose room it keeps.
    static void SkillNameInto(std::string& into, std::string_view perkName);
    // The battle values drawn from the game: the persistent games counter and the selection.
    static int BattleCount();
    static std::string SelectedWeapon();
    static std::string SelectedSkin();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool claimed = false;
};

} // namespace Development::Services
