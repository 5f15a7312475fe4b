/*
 * Defines the enumerations shared across the game and, for each, a table that pairs its values
 * with their names. The tables specialise Engine::EnumNames and are built at compile time by a
 * macro that takes each name from the enumerator's spelling. Enumeration and table are kept in
 * step by hand: a new enumerator needs both an explicit number and an entry, and the compiler does
 * not report a missing entry.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// The shared vocabulary of the game's subsystems. Values are stored by name or
// number in the key-value store and the XML files, so they never change.
namespace Development {

// The numbers are explicit, so reordering the lines changes nothing, while reusing a number would
// make two names compare equal. A new character takes the next free number, 10.
enum class CharacterName : int32_t {
    Mabel = 0,
    Bob = 1,
    Maria = 2,
    Victor = 3,
    Ray = 4,
    Pepper = 5,
    Jack = 6,
    Frank = 7,
    Kimbo = 8,
    Rob = 9
};
// Any is zero, so a value-initialised mode is Any, for which the scene repository returns no
// scene. Code that starts a match needs one of the other two.
enum class RoomMode : int32_t { Any = 0, Deathmatch = 1, BattleRoyale = 2 };
// Soft is 0 and Hard is 1 here, while RewardType lists HardCoins before SoftCoins. Map between the
// two by name: SoftCoins minus HardCoins is 1, which would be Hard.
enum class CoinType : int32_t { Soft = 0, Hard = 1, Quest = 2 };
enum class DamageType : int32_t { Simple = 0, Poison = 1, Fire = 2, Electricity = 3 };
enum class PerkName : int32_t {
    IncreaseMaxHealth = 0,
    IncreaseSpeed = 1,
    ThroughWalls = 2,
    AdditionalAmmo = 3,
    IncreaseDamage = 4,
    IncreaseProjectileRange = 5,
    ReduceReloadTime = 6
};
enum class AbilityName : int32_t { ShotBoost = 0, Speedster = 1, Dynamite = 2 };
// The numbers rise with the listed steps, so Middle is 2 and Hard is 4. A new step in between
// cannot be given a whole number without renumbering the later ones.
enum class BotDifficulty : int32_t { Easy = 0, Easy2 = 1, Middle = 2, Middle2 = 3, Hard = 4 };
enum class DailyQuestType : int32_t {
    RunDistance = 0,
    MakeFrags = 1,
    ShotsAmount = 2,
    CollectGems = 3,
    CollectCoins = 4,
    ReachLevel = 5,
    PlayMatches = 6
};
enum class QuestTimeType : int32_t { Generally = 0, Game = 1 };
// Mixes kinds of reward in one list, and its key order is the reverse of KeyType: EpicKey is 4 and
// CommonKey 5, whereas Common is 0 and Epic 1. Subtracting 4 would therefore swap the keys;
// convert with an explicit case for each.
enum class RewardType : int32_t { Character = 0, Weapon = 1, HardCoins = 2, SoftCoins = 3, EpicKey = 4, CommonKey = 5 };
enum class KeyType : int32_t { Common = 0, Epic = 1 };
// Has the same names and numbers as CharacterRarity but is a distinct type. Scoped enumerations do
// not convert into each other, so passing one for the other fails to compile without a cast.
enum class LootBoxItemRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
enum class CharacterRarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
enum class LeaderboardType : int32_t { Kills = 0, KillsPerGame = 1, BestScore = 2, Level = 3 };
enum class LeaderboardTime : int32_t { Daily = 0, Weekly = 1, AllTime = 2 };
// The number is the rate itself, not a position, so it can be used directly after a cast. No
// enumerator is zero, so a value-initialised FrameRate matches neither entry.
enum class FrameRate : int32_t { Rate30 = 30, Rate60 = 60 };
enum class ButtonType : int32_t { Simple = 0, Switch = 1 };
enum class Direction : int32_t { Left = 0, Right = 1 };
// The face the menu's advertisement offer group shows.
enum class State : int32_t { None = 0, WatchAds = 1, Offers = 2 };

} // namespace Development

// Builds one table entry: (RoomMode, Any) becomes a pair of Development::RoomMode::Any and the
// text "Any". Because the text is the enumerator's spelling, renaming an enumerator also changes
// the name in the table. The Development prefix is needed because the tables stand outside that
// namespace.
#define THICKET_ENUM_ENTRY(Type, Value)                                                                                \
    std::pair                                                                                                          \
    {                                                                                                                  \
        Development::Type::Value, std::string_view(#Value)                                                             \
    }

// Specialisations like this one must be seen before the first use of EnumNames for the type, so
// they sit in the same header as the enumerations.
template <>
struct Engine::EnumNames<Development::CharacterName> {
    // The array's element type and length are deduced from the entries, ten here, so adding one
    // needs no count to be changed.
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(CharacterName, Mabel), THICKET_ENUM_ENTRY(CharacterName, Bob),
        THICKET_ENUM_ENTRY(CharacterName, Maria), THICKET_ENUM_ENTRY(CharacterName, Victor),
        THICKET_ENUM_ENTRY(CharacterName, Ray),   THICKET_ENUM_ENTRY(CharacterName, Pepper),
        THICKET_ENUM_ENTRY(CharacterName, Jack),  THICKET_ENUM_ENTRY(CharacterName, Frank),
        THICKET_ENUM_ENTRY(CharacterName, Kimbo), THICKET_ENUM_ENTRY(CharacterName, Rob)};
};
template <>
struct Engine::EnumNames<Development::RoomMode> {
    // Any is listed too, so code that walks this table also meets the mode that has no scene.
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(RoomMode, Any), THICKET_ENUM_ENTRY(RoomMode, Deathmatch),
                                        THICKET_ENUM_ENTRY(RoomMode, BattleRoyale)};
};
template <>
struct Engine::EnumNames<Development::CoinType> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(CoinType, Soft), THICKET_ENUM_ENTRY(CoinType, Hard),
                                        THICKET_ENUM_ENTRY(CoinType, Quest)};
};
template <>
struct Engine::EnumNames<Development::DamageType> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(DamageType, Simple), THICKET_ENUM_ENTRY(DamageType, Poison),
                                        THICKET_ENUM_ENTRY(DamageType, Fire),
                                        THICKET_ENUM_ENTRY(DamageType, Electricity)};
};
template <>
struct Engine::EnumNames<Development::PerkName> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(PerkName, IncreaseMaxHealth), THICKET_ENUM_ENTRY(PerkName, IncreaseSpeed),
        THICKET_ENUM_ENTRY(PerkName, ThroughWalls),      THICKET_ENUM_ENTRY(PerkName, AdditionalAmmo),
        THICKET_ENUM_ENTRY(PerkName, IncreaseDamage),    THICKET_ENUM_ENTRY(PerkName, IncreaseProjectileRange),
        THICKET_ENUM_ENTRY(PerkName, ReduceReloadTime)};
};
template <>
struct Engine::EnumNames<Development::AbilityName> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(AbilityName, ShotBoost),
                                        THICKET_ENUM_ENTRY(AbilityName, Speedster),
                                        THICKET_ENUM_ENTRY(AbilityName, Dynamite)};
};
template <>
struct Engine::EnumNames<Development::BotDifficulty> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(BotDifficulty, Easy), THICKET_ENUM_ENTRY(BotDifficulty, Easy2),
        THICKET_ENUM_ENTRY(BotDifficulty, Middle), THICKET_ENUM_ENTRY(BotDifficulty, Middle2),
        THICKET_ENUM_ENTRY(BotDifficulty, Hard)};
};
template <>
struct Engine::EnumNames<Development::DailyQuestType> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(DailyQuestType, RunDistance),  THICKET_ENUM_ENTRY(DailyQuestType, MakeFrags),
        THICKET_ENUM_ENTRY(DailyQuestType, ShotsAmount),  THICKET_ENUM_ENTRY(DailyQuestType, CollectGems),
        THICKET_ENUM_ENTRY(DailyQuestType, CollectCoins), THICKET_ENUM_ENTRY(DailyQuestType, ReachLevel),
        THICKET_ENUM_ENTRY(DailyQuestType, PlayMatches)};
};
template <>
struct Engine::EnumNames<Development::QuestTimeType> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(QuestTimeType, Generally),
                                        THICKET_ENUM_ENTRY(QuestTimeType, Game)};
};
template <>
struct Engine::EnumNames<Development::RewardType> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(RewardType, Character), THICKET_ENUM_ENTRY(RewardType, Weapon),
        THICKET_ENUM_ENTRY(RewardType, HardCoins), THICKET_ENUM_ENTRY(RewardType, SoftCoins),
        THICKET_ENUM_ENTRY(RewardType, EpicKey),   THICKET_ENUM_ENTRY(RewardType, CommonKey)};
};
template <>
struct Engine::EnumNames<Development::KeyType> {
    // "Common" and "Epic" also occur in both rarity tables, so a name identifies a value only
    // together with its enumeration.
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(KeyType, Common), THICKET_ENUM_ENTRY(KeyType, Epic)};
};
template <>
struct Engine::EnumNames<Development::LootBoxItemRarity> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(LootBoxItemRarity, Common), THICKET_ENUM_ENTRY(LootBoxItemRarity, Rare),
        THICKET_ENUM_ENTRY(LootBoxItemRarity, Epic), THICKET_ENUM_ENTRY(LootBoxItemRarity, Legendary)};
};
template <>
struct Engine::EnumNames<Development::CharacterRarity> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(CharacterRarity, Common), THICKET_ENUM_ENTRY(CharacterRarity, Rare),
        THICKET_ENUM_ENTRY(CharacterRarity, Epic), THICKET_ENUM_ENTRY(CharacterRarity, Legendary)};
};
template <>
struct Engine::EnumNames<Development::LeaderboardType> {
    static constexpr std::array Entries{
        THICKET_ENUM_ENTRY(LeaderboardType, Kills), THICKET_ENUM_ENTRY(LeaderboardType, KillsPerGame),
        THICKET_ENUM_ENTRY(LeaderboardType, BestScore), THICKET_ENUM_ENTRY(LeaderboardType, Level)};
};
template <>
struct Engine::EnumNames<Development::LeaderboardTime> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(LeaderboardTime, Daily),
                                        THICKET_ENUM_ENTRY(LeaderboardTime, Weekly),
                                        THICKET_ENUM_ENTRY(LeaderboardTime, AllTime)};
};
template <>
struct Engine::EnumNames<Development::FrameRate> {
    // The only table where position and number differ: Rate30 is at index 0 and Rate60 at index 1.
    // Indexing it with the enumerator's number would run past the end.
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(FrameRate, Rate30), THICKET_ENUM_ENTRY(FrameRate, Rate60)};
};
template <>
struct Engine::EnumNames<Development::ButtonType> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(ButtonType, Simple), THICKET_ENUM_ENTRY(ButtonType, Switch)};
};
template <>
struct Engine::EnumNames<Development::Direction> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(Direction, Left), THICKET_ENUM_ENTRY(Direction, Right)};
};
template <>
struct Engine::EnumNames<Development::State> {
    static constexpr std::array Entries{THICKET_ENUM_ENTRY(State, None), THICKET_ENUM_ENTRY(State, WatchAds),
                                        THICKET_ENUM_ENTRY(State, Offers)};
};

#undef THICKET_ENUM_ENTRY
