/*
 * Runs the part of a match that the modes share: filling it with characters, tracking them, timing
 * it and building its result. The spawning methods do not touch players themselves;
 * OnCharacterSpawned adds each newcomer and hands it to the mode's Join. The mode also supplies
 * StartMatch and FinishMatch, while MarkStarted and MarkFinished record the flags and times that
 * MatchDuration and Result read. LeaveMatch finishes the match and raises OnMatchLeft, which comes
 * back to the room's own listener, where the result is logged and published once.
 */
#include "game/match/Room.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/bots/Bot.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/match/BotsRatio.h"
#include "game/match/MockSpawnManager.h"
#include "game/match/RoomManager.h"
#include "game/match/Score.h"
#include "game/profile/ICharacterRepository.h"
#include "game/profile/IWeaponRepository.h"
#include "game/profile/MatchReading.h"
#include "game/profile/MatchReward.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/Rounding.h"
#include "game/weapons/Weapon.h"

#include <algorithm>
#include <array>

namespace Development::Match {

using Characters::Character;
using Events::EventManager;
using Tuning::RoundHalfToEven;

namespace {

// The three weapons a bot may carry only against a player of level 5 or more.
bool IsStrongWeapon(const Weapons::Weapon& weapon)
{
    // The match is by exact name, so a catalogue weapon whose name differs from these constants
    // counts as an ordinary one.
    return weapon.Name == WeaponNames::Colorado || weapon.Name == WeaponNames::Destroyer ||
           weapon.Name == WeaponNames::Pyromancer;
}

// The bound is inclusive: level 5 already unlocks every weapon, and a missing profile counts as
// level 0.
constexpr int LevelForAnyBotWeapon = 5;
// A quarter of the bots may be rat bots, in Battle Royale.
constexpr float RatBotShare = 0.25f;

} // namespace

void Room::OnCreated()
{
    roomManager = Engine::FindObjectOfType<RoomManager>();
    playerProfile = Profile::PlayerProfile::Instance();
    // SpawnPlayer, SpawnBots and GetSpawnManager use this pointer unchecked, so none of them may
    // run before OnCreated.
    spawnManager = std::make_unique<MockSpawnManager>();
    EventManager::OnMatchLeft.Add(this, &Room::OnMatchLeft);
    EventManager::OnCharacterSpawned.Add(this, &Room::OnCharacterSpawned);
    subscribed = true;
}

void Room::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnMatchLeft.Remove(this, &Room::OnMatchLeft);
        EventManager::OnCharacterSpawned.Remove(this, &Room::OnCharacterSpawned);
        subscribed = false;
    }
    // The cached room is static and shared, so it is cleared only if it is this one; another room
    // may have taken the slot already.
    if (current.Get() == this) {
        current.Reset();
    }
}

Room* Room::Current()
{
    // A room under destruction is passed over even while the cache still holds it, and the search
    // below runs again.
    if (Room* stored = current.Get(); stored != nullptr && !stored->IsBeingDestroyed()) {
        return stored;
    }
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    Room* found = runtime != nullptr ? runtime->FindObjectOfType<Room>() : nullptr;
    current = found;
    return found;
}

Character* Room::GetPlayer() const
{
    for (const auto& entry : players) {
        if (Character* character = entry.Get(); character != nullptr && character->IsPlayer) {
            return character;
        }
    }
    return nullptr;
}

int Room::AliveCount() const
{
    // The dead stay in players, so they are filtered out here: ten entries with three dead give 7.
    // Hidden characters still count.
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& entry) {
        const Character* character = entry.Get();
        return character != nullptr && !character->IsDead;
    }));
}

float Room::MatchDuration() const
{
    if (!matchStarted) {
        return 0.0f;
    }
    // A finished match keeps its length: started at 12.0 and finished at 95.5, it reports 83.5
    // however late it is asked. The subtraction is done in double and narrowed afterwards, which
    // keeps short spans exact on a large clock value.
    const double end = isMatchFinished ? finishTime : GetSceneObject()->GetScene()->GetRuntime()->GetClock().SinceStart;
    return static_cast<float>(end - startTime);
}

void Room::MarkStarted()
{
    matchStarted = true;
    startTime = GetSceneObject()->GetScene()->GetRuntime()->GetClock().SinceStart;
    Engine::Log::Info(Engine::Format("Match started: {} in \"{}\" with {} characters", Engine::EnumToString(roomMode),
                                     GetSceneObject()->GetScene()->GetName(), players.size()));
}

void Room::MarkFinished()
{
    // Nothing here stops a second call from moving finishTime and stretching the duration, so
    // FinishMatch has to return early once the match is finished.
    isMatchFinished = true;
    finishTime = GetSceneObject()->GetScene()->GetRuntime()->GetClock().SinceStart;
}

MatchResult Room::Result() const
{
    MatchResult result;
    result.Mode = std::string(Engine::EnumToString(roomMode));
    result.Arena = GetSceneObject()->GetScene()->GetName();
    // The mode is asked for a winner only after the start; a match left during the countdown keeps
    // the field's default.
    if (const Character* winner = matchStarted ? Winner() : nullptr; winner != nullptr && winner->PlayerInfo) {
        result.Winner = winner->PlayerInfo->Name;
    }
    result.Place = PlayerPlace();
    if (const Character* player = GetPlayer()) {
        if (const Characters::PlayerInfo* info = player->PlayerInfo.Get()) {
            result.Kills = info->Kills;
            result.Deaths = info->Deaths;
        }
        if (const Score* score = player->GetComponent<Score>()) {
            result.Score = score->CurrentScore();
            result.Level = score->CurrentLvl();
        }
    }
    result.Duration = MatchDuration();
    // Coins and Exp keep their defaults when the reading yields no result for the player.
    if (const std::optional<Profile::PlayerMatchResult> paid = Profile::MatchReading::PlayerResult(this)) {
        const Profile::RewardAmount reward = Profile::MatchReward::For(*paid);
        result.Coins = reward.Coins;
        result.Exp = reward.Exp;
    }
    return result;
}

void Room::JoiningRoom()
{
    SpawnPlayer();
    SpawnBots();
    // Hiding comes last because it walks players, which holds only the characters announced so
    // far.
    SetCharactersState(false);
}

Character* Room::SpawnPlayer()
{
    const GameManager* game = GameManager::Instance();
    const Profile::ICharacterRepository* characters = game != nullptr ? game->GetCharacterRepository() : nullptr;
    Character* original = characters != nullptr ? characters->GetSelectedCharacter() : nullptr;
    // Without a selected character the first in the catalogue stands in; the weapon below falls
    // back the same way.
    if (original == nullptr && characters != nullptr && !characters->GetCharacters().empty()) {
        original = characters->GetCharacters().front().Get();
    }
    if (original == nullptr) {
        Engine::Log::Error("The room has no character for the player: the character catalogue is empty");
        return nullptr;
    }
    Character* player = spawnManager->SpawnCharacter(*original);
    if (Characters::PlayerInfo* info = player->PlayerInfo.Get(); info != nullptr && playerProfile) {
        info->Name = playerProfile->PlayerNickname();
    }
    const Profile::IWeaponRepository* weapons = game != nullptr ? game->GetWeaponRepository() : nullptr;
    Weapons::Weapon* weapon = weapons != nullptr ? weapons->GetSelectedWeapon() : nullptr;
    if (weapon == nullptr && weapons != nullptr && !weapons->GetWeapons().empty()) {
        weapon = weapons->GetWeapons().front().Get();
    }
    Arm(*player, weapon);
    // Hidden here as well as in JoiningRoom, so a direct call to SpawnPlayer also returns a hidden
    // character.
    player->SetActive(false);
    return player;
}

namespace {

// Deathmatch's bot mix: a quota per difficulty, each spent in the order Easy,
// Easy2, Middle, Middle2, Hard; Easy once all are spent.
class DifficultyQuotas {
public:
    // Each share is rounded on its own, so the quotas need not add up to the number of bots. For 9
    // bots, shares of 0.7, 0.15 and 0.15 give 6, 1 and 1, and the ninth bot falls through to Easy.
    // Shares of 0.4, 0.4 and 0.2 give 4, 4 and 2, and the last quota is not used up.
    DifficultyQuotas(const BotsRatio& ratio, float bots)
        : quotas{RoundHalfToEven(ratio.EasyBotsProcentage * bots), RoundHalfToEven(ratio.Easy2BotsProcentage * bots),
                 RoundHalfToEven(ratio.MediumBotsProcentage * bots),
                 RoundHalfToEven(ratio.Medium2BotsProcentage * bots), RoundHalfToEven(ratio.HardBotsProcentage * bots)}
    {
    }

    BotDifficulty Next()
    {
        // Index for index the same order as quotas; a change to one needs the same change to the
        // other.
        constexpr std::array<BotDifficulty, 5> Difficulties{BotDifficulty::Easy, BotDifficulty::Easy2,
                                                            BotDifficulty::Middle, BotDifficulty::Middle2,
                                                            BotDifficulty::Hard};
        for (size_t kind = 0; kind < quotas.size(); ++kind) {
            if (quotas[kind] > 0) {
                --quotas[kind];
                return Difficulties[kind];
            }
        }
        return BotDifficulty::Easy;
    }

private:
    std::array<int, 5> quotas;
};

} // namespace

void Room::SpawnBots()
{
    // The player takes one place, so the default of 10 leaves 9 bots; a maximum of 1 or less
    // spawns none.
    const int bots = MaxPlayersAmount - 1;
    DifficultyQuotas difficulties(BotsRatioForPlayer().value_or(BotsRatio{}), static_cast<float>(bots));
    int rats = RoundHalfToEven(static_cast<float>(bots) * RatBotShare);
    const bool ratsAllowed = SelectedMode() == Development::RoomMode::BattleRoyale;
    const bool anyWeapon = PlayerLevel() >= LevelForAnyBotWeapon;
    for (int b = 0; b < bots; ++b) {
        const Character* original = RandomCharacterTemplate();
        if (original == nullptr) {
            // A missing template ends the whole filling, not just this bot.
            return;
        }
        const BotDifficulty difficulty = difficulties.Next();
        const Engine::TypeInfo& type = ratsAllowed && rats > 0 ? Bots::RatBot::StaticType() : Bots::Bot::StaticType();
        // The count drops for every bot and may go below zero, which the test for more than 0
        // allows. With 9 bots, 2.25 rounds to 2, so the first two are rat bots in Battle Royale
        // and also draw the first, easiest difficulties.
        --rats;
        Character* bot = spawnManager->SpawnBotCharacter(*original, &type, difficulty);
        Arm(*bot, RandomBotWeapon(anyWeapon));
    }
}

Development::RoomMode Room::SelectedMode() const
{
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->SelectedRoomMode : roomMode;
}

std::optional<BotsRatio> Room::BotsRatioForPlayer() const
{
    const RoomManager* manager = roomManager.Get();
    return manager != nullptr ? manager->GetBotsRatioByPlayerLevel() : std::nullopt;
}

int Room::PlayerLevel() const
{
    const Profile::PlayerProfile* profile = playerProfile.Get();
    return profile != nullptr ? profile->GetPlayerLevel() : 0;
}

const Character* Room::RandomCharacterTemplate() const
{
    const GameManager* game = GameManager::Instance();
    const Profile::ICharacterRepository* characters = game != nullptr ? game->GetCharacterRepository() : nullptr;
    if (characters == nullptr || characters->GetCharacters().empty()) {
        Engine::Log::Error("The room has no character for the bots: the character catalogue is empty");
        return nullptr;
    }
    const auto& list = characters->GetCharacters();
    // The index relies on Range leaving out its upper bound: four characters give 0 to 3. The
    // empty list was turned away above.
    return list[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(list.size())))].Get();
}

Weapons::Weapon* Room::RandomBotWeapon(bool anyWeapon) const
{
    const GameManager* game = GameManager::Instance();
    const Profile::IWeaponRepository* weapons = game != nullptr ? game->GetWeaponRepository() : nullptr;
    if (weapons == nullptr) {
        return nullptr;
    }
    // Filtering before the draw gives each permitted weapon the same chance, with no repeated
    // draws.
    std::vector<Weapons::Weapon*> allowed;
    for (const auto& entry : weapons->GetWeapons()) {
        if (Weapons::Weapon* weapon = entry.Get(); weapon != nullptr && (anyWeapon || !IsStrongWeapon(*weapon))) {
            allowed.push_back(weapon);
        }
    }
    if (allowed.empty()) {
        return nullptr;
    }
    return allowed[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(allowed.size())))];
}

void Room::Arm(Character& character, Weapons::Weapon* weapon)
{
    if (auto* holder = character.GetComponent<Characters::ShootController>(); holder != nullptr) {
        holder->SetCurrentWeapon(weapon);
    }
}

void Room::OnCharacterSpawned(Character* character)
{
    if (character == nullptr) {
        return;
    }
    Characters::PlayerInfo* info = character->PlayerInfo.Get();
    // A respawned bot already has a name and keeps it. Naming comes before Join, so the mode
    // receives the info with its name filled in.
    if (!character->IsPlayer && info != nullptr && info->Name.empty()) {
        SetRandomNickname(*character);
    }
    const bool known = std::any_of(players.begin(), players.end(),
                                   [character](const auto& entry) { return entry.Get() == character; });
    if (known) {
        return; // a respawn: the character has joined already
    }
    // Added before Join, so the mode already finds the newcomer in Players. The info passed on may
    // be null.
    players.emplace_back(character);
    Join(info);
}

void Room::SetRandomNickname(Character& character)
{
    Characters::PlayerInfo* info = character.PlayerInfo.Get();
    if (info == nullptr) {
        return;
    }
    const GameManager* game = GameManager::Instance();
    // The list holds pointers into the game's Nicknames and is rebuilt on each call, because names
    // get taken between calls and old pointers must not be reused.
    freeNames.clear();
    if (game != nullptr && game->Nicknames) {
        for (const std::string& name : *game->Nicknames) {
            if (!IsNameTaken(name)) {
                freeNames.push_back(&name);
            }
        }
    }
    if (freeNames.empty()) {
        // The list is missing or every name is in use: a numbered name keeps the bots apart.
        info->Name = GeneratedNickname();
        Engine::Log::Warning(
            Engine::Format("No free bot nickname left in \"logins\": the bot is called \"{}\"", info->Name));
        return;
    }
    info->Name = *freeNames[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(freeNames.size())))];
}

bool Room::IsNameTaken(const std::string& name) const
{
    // The profile's nickname is reserved even before the player's character carries it. Dead
    // characters remain in players, so their names stay taken too.
    if (const Profile::PlayerProfile* profile = playerProfile.Get();
        profile != nullptr && profile->PlayerNickname() == name) {
        return true;
    }
    return std::any_of(players.begin(), players.end(), [&name](const auto& entry) {
        const Character* other = entry.Get();
        return other != nullptr && other->PlayerInfo && other->PlayerInfo->Name == name;
    });
}

std::string Room::GeneratedNickname() const
{
    // The loop ends because only finitely many names are in use: with "Bot 1" and "Bot 2" taken it
    // returns "Bot 3".
    for (int number = 1;; ++number) {
        std::string name = Engine::Format("Bot {}", number);
        if (!IsNameTaken(name)) {
            return name;
        }
    }
}

Engine::Routine Room::StartMatchWithDelay(float delay)
{
    currTimeBeforeMatch = delay;
    while (currTimeBeforeMatch > 0.0f) {
        // Subtracting before the wait counts the current frame too. The value can end slightly
        // below zero: 0.010 left minus a frame of 0.016 leaves -0.006. A delay of 0 skips the loop
        // and starts the match without waiting.
        currTimeBeforeMatch -= Engine::Time::DeltaTime();
        co_await Engine::WaitFrame{};
    }
    StartMatch();
}

void Room::StopCountdown()
{
    // The base class never stores a countdown in startMatchRoutine, so the mode that launches
    // StartMatchWithDelay has to keep its handle there.
    StopRoutine(startMatchRoutine);
    startMatchRoutine = {};
}

void Room::SetCharactersState(bool state)
{
    for (const auto& entry : players) {
        if (Character* character = entry.Get()) {
            character->SetActive(state);
        }
    }
}

// Switches only the movement, shooting and bot controllers; unlike SetCharactersState it leaves
// the characters themselves active.
void Room::SetActivePlayerControllers(bool active)
{
    for (const auto& entry : players) {
        Character* character = entry.Get();
        if (character == nullptr) {
            continue;
        }
        if (auto* mover = character->GetComponent<Characters::PlayerController>()) {
            mover->SetEnabled(active);
        }
        if (auto* shooting = character->GetComponent<Characters::ShootController>()) {
            shooting->SetEnabled(active);
        }
        if (auto* bot = dynamic_cast<Bots::Bot*>(character->Bot.Get())) {
            bot->SetControllerEnabled(active);
        }
    }
}

Engine::Routine Room::SetActivePlayerControllersWithDelay(bool active, float delay)
{
    co_await Engine::WaitSeconds{delay};
    // Applied whatever happened during the wait, so it overrides a change made in the meantime.
    SetActivePlayerControllers(active);
}

void Room::LeaveMatch()
{
    if (isLeft) {
        return; // leaving twice would pay the match twice
    }
    // Set before the calls below, so a listener that calls LeaveMatch again returns at once.
    isLeft = true;
    const std::string leaveType(matchStarted ? NormalLeave : EarlyLeave);
    if (Character* player = GetPlayer()) {
        player->LeaveType = leaveType;
    }
    ++GameManager::GameCount;
    // Reported as the player leaves, before the room finishes and before the match is paid.
    Services::AnalyticsManager::SendPlayerBattleFinished(this);
    // Finishing first lets the listeners of OnMatchLeft see a finished match. The room's own
    // listener calls FinishMatch again, which relies on the second call doing nothing.
    FinishMatch();
    EventManager::OnMatchLeft.Raise(this, leaveType);
}

void Room::OnMatchLeft(Room* /*room*/, const std::string& /*leaveType*/)
{
    // The arguments are ignored, so the event ends this room whoever raised it, including during
    // the countdown, when the pending start must be cancelled.
    StopCountdown();
    FinishMatch();
    if (!resultLogged) {
        resultLogged = true;
        // When the event did not come through LeaveMatch, this keeps a later LeaveMatch from
        // reporting and raising it again.
        isLeft = true;
        LogResult();
    }
}

void Room::LogResult() const
{
    // Built once, so the log line and the listeners get the same figures.
    const MatchResult result = Result();
    Engine::Log::Info(result.ToLine());
    OnResult.Raise(result);
}

} // namespace Development::Match
