/*
 * Builds the game's analytics events and hands them to the analytics service. The Event_ methods
 * take ready values, put them into a parameter list under fixed names and end in Send. The methods
 * that take a room or a match result first gather those values from the match, the current
 * selection and the store. The instance that claims its place listens for match starts and reports
 * them. Perk events use a list and strings kept per thread instead of building new ones.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Services.h"
#include "game/characters/Character.h"
#include "game/profile/MatchReading.h"
#include "game/profile/MatchReward.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/tuning/Rounding.h"
#include "game/weapons/Weapon.h"

#include <cctype>
#include <charconv>

namespace Development::Services {

using Events::EventManager;

namespace {

using Parameters = Engine::AnalyticsParameters;

std::string Number(int value)
{
    return std::to_string(value);
}

// The map of an event that begins with "account_level".
Parameters WithAccountLevel(int level)
{
    return {{"account_level", Number(level)}};
}

// Reads the level afresh for each event, while Event_LevelUp passes the level it was given and so
// does not depend on the stored experience.
Parameters WithAccountLevel()
{
    return WithAccountLevel(AnalyticsManager::AccountLevel());
}

// Asks for a flush right after the report when told to. The battle, tutorial and level start and
// finish events do so; the others do not.
void Send(std::string_view name, const Parameters& parameters, bool flush = false)
{
    Engine::IAnalytics& analytics = Engine::Services::Analytics();
    analytics.Report(name, parameters);
    if (flush) {
        analytics.Flush();
    }
}

// Appends without looking for an earlier entry of the same name, so the order of the calls is the
// order of the list.
void Add(Parameters& parameters, std::string_view name, std::string_view value)
{
    parameters.emplace_back(std::string(name), std::string(value));
}

void SendCurrency(std::string_view event, std::string_view category, std::string_view itemId, int value)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "category", category);
    Add(parameters, "item_id", itemId);
    Add(parameters, "value", Number(value));
    Send(event, parameters);
}

void SendVideoAds(std::string_view event, std::string_view adType, std::string_view placement, std::string_view result,
                  std::string_view connection)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "ad_type", adType);
    Add(parameters, "placement", placement);
    Add(parameters, "result", result);
    Add(parameters, "connection", connection);
    Send(event, parameters);
}

// A whole number's digits, without a string.
class Digits {
public:
    // The digits are written into `text` while `length` is being initialised; the distance to the
    // returned end is the count, and no terminating zero is written.
    explicit Digits(int value) : length(static_cast<size_t>(std::to_chars(text, text + sizeof text, value).ptr - text))
    {
    }
    // Points into this object, so it is valid only as long as the Digits lives. In SendPerk the
    // temporary lasts to the end of the statement, by which time Put has copied the text.
    std::string_view View() const { return {text, length}; }

private:
    // The longest 32-bit int, "-2147483648", takes 11 characters, so to_chars has room for every
    // value.
    char text[12];
    size_t length;
};

// Perks are chosen mid-match: their events are written into parameters kept
// from one to the next (per thread, as matches may play side by side), whose
// strings keep their room, so that reporting one allocates nothing.
Parameters& PerkParameters()
{
    // Must match the entries SendPerk fills, 0 to 4: Put writes to an index and neither appends
    // nor checks.
    constexpr size_t Count = 5;
    thread_local Parameters reused = [] {
        Parameters made(Count);
        for (auto& [name, value] : made) {
            // A name over 32 or a value over 64 characters still works, but the string may then
            // have to grow, which costs an allocation.
            name.reserve(32);
            value.reserve(64);
        }
        return made;
    }();
    return reused;
}

// Kept apart from the parameters because the skill's name is built here first and then copied into
// them by Put.
std::string& SkillBuffer()
{
    thread_local std::string reused = [] {
        std::string made;
        made.reserve(64);
        return made;
    }();
    return reused;
}

// assign writes over the old text and keeps the string's room, where Add would make new strings.
void Put(Parameters& parameters, size_t index, std::string_view name, std::string_view value)
{
    parameters[index].first.assign(name);
    parameters[index].second.assign(value);
}

// Writes all five entries each time, so nothing of the previous event is left behind. `nameKey`
// differs between the two callers: "skill_name" or "perk_name".
void SendPerk(std::string_view event, std::string_view nameKey, std::string_view name, std::string_view gameMode,
              int level, int battleCount)
{
    Parameters& parameters = PerkParameters();
    Put(parameters, 0, "account_level", Digits(AnalyticsManager::AccountLevel()).View());
    Put(parameters, 1, nameKey, name);
    Put(parameters, 2, "game_mode", gameMode);
    Put(parameters, 3, "ingame_level", Digits(level).View());
    Put(parameters, 4, "battle_count", Digits(battleCount).View());
    Send(event, parameters);
}

std::string ModeName(RoomMode mode)
{
    return std::string(Engine::EnumToString(mode));
}

} // namespace

void AnalyticsManager::OnCreated()
{
    // A second manager fails to claim the place and stops here. Its `claimed` stays false, so
    // OnDestroyed neither removes a handler nor releases the first one's claim.
    if (!Claim(*this, DuplicateRule::DestroyObject)) {
        return;
    }
    claimed = true;
    EventManager::OnMatchStarted.Add(this, &AnalyticsManager::SendPlayerBattleStart);
    // Their room is made now, before any match.
    PerkParameters();
    // Only the creating thread's buffers are made here; another thread gets its own on its first
    // use of them.
    SkillBuffer();
}

void AnalyticsManager::OnDestroyed()
{
    if (claimed) {
        EventManager::OnMatchStarted.Remove(this, &AnalyticsManager::SendPlayerBattleStart);
        Release(*this);
    }
}

int AnalyticsManager::AccountLevel()
{
    return Profile::PlayerProfile::GetLevelByExp(Profile::PlayerProfile::StoredExp());
}

void AnalyticsManager::Event_LevelUp(int level)
{
    Send("level_up", WithAccountLevel(level));
}

void AnalyticsManager::Event_GameType(RoomMode mode)
{
    Parameters parameters = WithAccountLevel();
    // Sends the mode as its number, unlike the battle events, which send its name; renumbering
    // RoomMode changes what is reported.
    Add(parameters, "game_type", Number(static_cast<int>(mode)));
    Send("mode_selected", parameters);
}

void AnalyticsManager::Event_PlayerBattleStart(std::string_view gameMode, std::string_view weapon,
                                               std::string_view skin, int battleCount)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "game_mode", gameMode);
    Add(parameters, "weapon", weapon);
    Add(parameters, "skin", skin);
    Add(parameters, "battle_count", Number(battleCount));
    Send("player_battle_start", parameters, true);
}

void AnalyticsManager::Event_PlayerBattleFinish(const BattleFinish& finish)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "game_mode", finish.GameMode);
    Add(parameters, "time", Number(finish.Time));
    Add(parameters, "time_bushes", Number(finish.TimeBushes));
    Add(parameters, "ingame_level", Number(finish.IngameLevel));
    Add(parameters, "kills", Number(finish.Kills));
    Add(parameters, "weapon", finish.Weapon);
    Add(parameters, "skin", finish.Skin);
    Add(parameters, "battle_count", Number(finish.BattleCount));
    Add(parameters, "damage", Number(finish.Damage));
    Add(parameters, "exp", Number(finish.Exp));
    Add(parameters, "reward_soft", Number(finish.RewardSoft));
    Add(parameters, "continue", finish.Continue ? "1" : "0");
    Add(parameters, "result", finish.Result);
    // -1 means the match has no place, as PlaceOf returns for Deathmatch, and the parameter is
    // then left out altogether.
    if (finish.Place != -1) {
        Add(parameters, "place", Number(finish.Place));
    }
    Send("player_battle_finish", parameters, true);
}

void AnalyticsManager::Event_SkillUpgrade(std::string_view skillName, std::string_view gameMode, int ingameLevel,
                                          int battleCount)
{
    SendPerk("skill_upgrade", "skill_name", skillName, gameMode, ingameLevel, battleCount);
}

void AnalyticsManager::Event_ActivePerkSelect(std::string_view perkName, std::string_view gameMode, int inGameLevel,
                                              int battleCount)
{
    SendPerk("active_perk", "perk_name", perkName, gameMode, inGameLevel, battleCount);
}

void AnalyticsManager::Event_HardCurrency(std::string_view category, std::string_view itemId, int value)
{
    SendCurrency("hard_currency", category, itemId, value);
}

void AnalyticsManager::Event_SoftCurrency(std::string_view category, std::string_view itemId, int value)
{
    SendCurrency("soft_currency", category, itemId, value);
}

void AnalyticsManager::Event_RateUs(std::string_view showReason, int rateResult)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "show_reason", showReason);
    Add(parameters, "rate_result", Number(rateResult));
    Send("rate_us", parameters);
}

void AnalyticsManager::Event_VideoAdsAvailable(std::string_view adType, std::string_view placement,
                                               std::string_view result, bool connection)
{
    SendVideoAds("video_ads_available", adType, placement, result, connection ? "True" : "False");
}

void AnalyticsManager::Event_VideoAdsStarted(std::string_view adType, std::string_view placement,
                                             std::string_view result, bool connection)
{
    SendVideoAds("video_ads_started", adType, placement, result, connection ? "True" : "False");
}

void AnalyticsManager::Event_VideoAdsWatch(std::string_view adType, std::string_view placement, std::string_view result,
                                           bool connection)
{
    // The connection is written "1" or "0" here, but "True" or "False" in the two events above.
    SendVideoAds("video_ads_watch", adType, placement, result, connection ? "1" : "0");
}

void AnalyticsManager::Event_PaymentSucceed(std::string_view inappId, std::string_view currency, float price,
                                            std::string_view inappType)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "inapp_id", inappId);
    Add(parameters, "currency", currency);
    // Formatted by the current culture, so the decimal mark can vary with it.
    Add(parameters, "price", Engine::Services::CurrentCulture().FormatNumber(price));
    Add(parameters, "inapp_type", inappType);
    Send("payment_succeed", parameters);
}

void AnalyticsManager::Event_Tutorial(std::string_view stepName)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "step_name", stepName);
    Send("tutorial", parameters, true);
}

void AnalyticsManager::Event_SkinUnlock(std::string_view skinName, std::string_view unlockType)
{
    Parameters parameters = WithAccountLevel();
    Add(parameters, "skin_name", skinName);
    Add(parameters, "unlock_type", unlockType);
    Send("skin_unlock", parameters);
}

void AnalyticsManager::Event_LevelStart(int level)
{
    // Begins with "level" from the argument and carries no account level, as does
    // Event_LevelFinish.
    Send(StartEventName, {{"level", Number(level)}}, true);
}

void AnalyticsManager::Event_LevelFinish(int level, std::string_view result, int time, std::string_view skinName,
                                         std::string_view weaponName)
{
    Parameters parameters{{"level", Number(level)}};
    Add(parameters, "result", result);
    Add(parameters, "time", Number(time));
    Add(parameters, "hero_name", skinName);
    Add(parameters, "weapon_name", weaponName);
    Send(FinishEventName, parameters, true);
}

int AnalyticsManager::BattleCount()
{
    return Engine::Services::Store().GetInt(GameManager::CountOfGamesKey, 0);
}

std::string AnalyticsManager::SelectedWeapon()
{
    // Each step may be missing: no game manager, no repository or no selection all end in an empty
    // name, so the event can still be sent.
    const GameManager* game = GameManager::Instance();
    const Profile::IWeaponRepository* weapons = game != nullptr ? game->GetWeaponRepository() : nullptr;
    const Weapons::Weapon* weapon = weapons != nullptr ? weapons->GetSelectedWeapon() : nullptr;
    return weapon != nullptr ? weapon->Name : std::string();
}

// Follows the same chain as SelectedWeapon, but the name comes from the character's enum value.
std::string AnalyticsManager::SelectedSkin()
{
    const GameManager* game = GameManager::Instance();
    const Profile::ICharacterRepository* characters = game != nullptr ? game->GetCharacterRepository() : nullptr;
    const Characters::Character* character = characters != nullptr ? characters->GetSelectedCharacter() : nullptr;
    return character != nullptr ? std::string(Engine::EnumToString(character->Name)) : std::string();
}

// Handles OnMatchStarted: only the mode comes from the room, while the weapon and skin are those
// selected now and the count is the stored one.
void AnalyticsManager::SendPlayerBattleStart(Match::Room* room)
{
    Event_PlayerBattleStart(ModeName(Profile::MatchReading::Mode(room)), SelectedWeapon(), SelectedSkin(),
                            BattleCount());
}

void AnalyticsManager::SendPlayerBattleFinished(Match::Room* room)
{
    const std::optional<Profile::PlayerMatchResult> result = Profile::MatchReading::PlayerResult(room);
    if (!result) {
        Engine::Log::Warning("A match finish without a player is not reported");
        return;
    }
    SendPlayerBattleFinished(*result);
}

namespace {

// The place the match screens show; without one, the characters not dead, a
// dead player counting itself in (it placed behind everyone still alive).
int PlaceOf(const Profile::PlayerMatchResult& result)
{
    if (result.Mode == RoomMode::Deathmatch) {
        return -1;
    }
    if (result.Place > 0) {
        return result.Place;
    }
    // With 3 characters living, a dead player gets 4 and a living one, counted among the 3, gets
    // 3.
    return result.LivingCharacters + (result.IsDead ? 1 : 0);
}

} // namespace

void AnalyticsManager::SendPlayerBattleFinished(const Profile::PlayerMatchResult& result)
{
    BattleFinish finish;
    finish.GameMode = ModeName(result.Mode);
    // The casts drop the fraction: 61.9 is reported as 61.
    finish.Time = static_cast<int>(result.Lifetime);
    finish.TimeBushes = static_cast<int>(result.InHideAreaTime);
    finish.IngameLevel = result.Level;
    finish.Kills = result.Kills;
    finish.Place = PlaceOf(result);
    finish.Weapon = SelectedWeapon();
    finish.Skin = SelectedSkin();
    finish.BattleCount = BattleCount();
    finish.Damage = result.Damage;
    finish.Exp = result.Score;
    finish.RewardSoft = Profile::MatchReward::For(result).Coins;
    // A continue counts only in Deathmatch; in other modes the event says "0" even if ContinueUsed
    // is set.
    finish.Continue = result.Mode == RoomMode::Deathmatch && result.ContinueUsed;
    // A result whose match never started is reported as leaving.
    finish.Result = result.MatchStarted ? "normal" : "leave";
    Event_PlayerBattleFinish(finish);
}

void AnalyticsManager::SendSkillUpgrade(std::string_view perkName, Match::Room* room, int inGameLevel)
{
    // The buffer is this thread's and is overwritten by the next upgrade; Put copies the name into
    // the parameters before that. The mode goes in as EnumToString gives it, without the string
    // ModeName would make.
    std::string& skill = SkillBuffer();
    SkillNameInto(skill, perkName);
    Event_SkillUpgrade(skill, Engine::EnumToString(Profile::MatchReading::Mode(room)), inGameLevel, BattleCount());
}

void AnalyticsManager::SendActivePerkSelect(std::string_view perkName, Match::Room* room, int inGameLevel)
{
    if (room == nullptr) {
        return; // reported only inside a match
    }
    // The perk's name is passed as it stands; only skill names go through SkillNameInto.
    Event_ActivePerkSelect(perkName, Engine::EnumToString(Profile::MatchReading::Mode(room)), inGameLevel,
                           BattleCount());
}

// Applies the same rule as SendSkillUpgrade but returns a string of its own, leaving the thread's
// buffer alone.
std::string AnalyticsManager::SkillName(std::string_view perkName)
{
    std::string name;
    SkillNameInto(name, perkName);
    return name;
}

void AnalyticsManager::SkillNameInto(std::string& into, std::string_view perkName)
{
    into.assign(perkName);
    for (char& c : into) {
        // Turns "Fire Rate" into "fire_rate". The cast to unsigned char is needed because tolower
        // is undefined for most negative values, which a plain char can hold.
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

} // namespace Development::Services
