/*
 * Runs a last-one-standing match from filling the room to naming the winner. SpawnProcess brings
 * in the characters over several seconds; the Join that fills the room starts the countdown, and
 * StartMatch then sets the zone going. Deaths arrive through OnCharacterDead, which records the
 * player's place and, when one character is left, stops the zone and finishes the match a frame
 * later. Finishing may also come early, when the player leaves, so StartMatch and OnCharacterDead
 * do nothing once the match is finished.
 */
#include "game/match/BattleRoyaleRoom.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/bots/Bot.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"
#include "game/match/BotsRatio.h"
#include "game/match/ZoneManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/tuning/Rounding.h"

#include <algorithm>

namespace Development::Match {

using Characters::Character;
using Events::EventManager;
using Tuning::RoundHalfToEven;

namespace {

constexpr float RatBotShare = 0.25f;
constexpr float ShortestLateWait = 0.5f;
constexpr float LeastLateWait = 1.0f;
constexpr float WaitAfterPlayer = 1.0f;
constexpr float ControllersOffAfter = 2.0f;

} // namespace

void BattleRoyaleRoom::OnCreated()
{
    Room::OnCreated();
    roomMode = Development::RoomMode::BattleRoyale;
    EventManager::OnCharacterDead.Add(this, &BattleRoyaleRoom::OnCharacterDead);
    listening = true;
}

void BattleRoyaleRoom::OnDestroyed()
{
    if (listening) {
        // Removed only if OnCreated added it, and before the base class is torn down, so no death
        // reaches a room that is going away.
        EventManager::OnCharacterDead.Remove(this, &BattleRoyaleRoom::OnCharacterDead);
        listening = false;
    }
    Room::OnDestroyed();
}

void BattleRoyaleRoom::OnFirstFrame()
{
    JoiningRoom();
    GameManager::IncreaseCountOfGames();
    if (const Engine::SceneObject* original = ZoneManagerTemplate.Get()) {
        zoneManager = Engine::Instantiate(*original).GetComponent<ZoneManager>();
    } else {
        // The match goes on without a zone, which is why each use of zoneManager checks for null.
        Engine::Log::Error("BattleRoyaleRoom has no zone manager template: the match has no zone");
    }
}

void BattleRoyaleRoom::JoiningRoom()
{
    spawnRoutine = StartRoutine(SpawnProcess());
}

void BattleRoyaleRoom::Join(Characters::PlayerInfo* playerInfo)
{
    ++playersAmount;
    // An exact match, so that only the join that fills the room starts the countdown.
    if (playersAmount == MaxPlayersAmount) {
        startMatchRoutine = StartRoutine(StartMatchWithDelay(TimeBeforeMatch));
    }
    EventManager::OnJoinedRoom.Raise(playerInfo, this);
}

// The first M - L - 1 bots appear one a frame, then the player, a bot a second
// later, and the other late arrivals after random waits: M - 1 bots in all.
Engine::Routine BattleRoyaleRoom::SpawnProcess()
{
    Engine::Random& random = Engine::Random::Shared();
    const int m = MaxPlayersAmount;
    float totalConnectionTimeLeft = random.Range(ShortestConnection, LongestConnection);
    // At most M - 1 late arrivals, so the player always gets a turn.
    const int notConnectedPlayersAmount =
        std::min(random.Range(FewestLateArrivals, MostLateArrivalsExcluded), std::max(m - 1, 0));
    Quotas quotas = DrawQuotas();
    for (int b = 0; b < m;) {
        if (b > m - notConnectedPlayersAmount - 1) {
            // What is left of the connection time is shared among the arrivals still to come. With
            // 12 seconds left at b = 8 of 10, the wait is drawn from 0.5 to 6 and raised to 1 if
            // shorter.
            const float longest = totalConnectionTimeLeft / static_cast<float>(m - b);
            const float wait = std::max(LeastLateWait, random.Range(ShortestLateWait, longest));
            totalConnectionTimeLeft -= wait;
            co_await Engine::WaitSeconds{wait};
        }
        if (b == m - notConnectedPlayersAmount - 1) {
            SpawnPlayer();
            ++b;
            co_await Engine::WaitSeconds{WaitAfterPlayer};
        }
        // Fails only in a room of one, where the player has just taken the last slot.
        if (b < m) {
            SpawnBot(quotas);
        }
        co_await Engine::WaitFrame{};
        ++b;
    }
}

BattleRoyaleRoom::Quotas BattleRoyaleRoom::DrawQuotas() const
{
    // With no ratio for the player the difficulty quotas are all 0, and SpawnBot then makes every
    // bot Easy.
    const BotsRatio ratio = BotsRatioForPlayer().value_or(BotsRatio{});
    const float m = static_cast<float>(MaxPlayersAmount);
    return {RoundHalfToEven(ratio.EasyBotsProcentage * m), RoundHalfToEven(ratio.MediumBotsProcentage * m),
            RoundHalfToEven(ratio.HardBotsProcentage * m), RoundHalfToEven(m * RatBotShare)};
}

void BattleRoyaleRoom::SpawnBot(Quotas& quotas)
{
    const Character* original = RandomCharacterTemplate();
    if (original == nullptr) {
        return;
    }
    // The quotas are used up in order, and Easy is also the fallback when they run out. Quotas of
    // 5, 3 and 2 in a room of 10 give five Easy, three Middle and one Hard, as only nine bots
    // come.
    BotDifficulty difficulty = BotDifficulty::Easy;
    if (quotas.EasyBots > 0) {
        --quotas.EasyBots;
    } else if (quotas.MediumBots > 0) {
        difficulty = BotDifficulty::Middle;
        --quotas.MediumBots;
    } else if (quotas.HardBots > 0) {
        difficulty = BotDifficulty::Hard;
        --quotas.HardBots;
    }
    // Rats are counted apart from difficulty, so the first bots are the rats. The count may fall
    // below 0, which the test treats like 0.
    const bool rat = SelectedMode() == Development::RoomMode::BattleRoyale && quotas.RatBotsAmount > 0;
    --quotas.RatBotsAmount;
    Character* bot = GetSpawnManager().SpawnBotCharacter(
        *original, rat ? &Bots::RatBot::StaticType() : &Bots::Bot::StaticType(), difficulty);
    Arm(*bot, RandomBotWeapon(true));
    bot->SetActive(false);
}

void BattleRoyaleRoom::StartMatch()
{
    if (IsMatchFinished()) {
        return; // left while the room was filling or counting down
    }
    MarkStarted();
    SetCharactersState(true);
    if (ZoneManager* zone = zoneManager.Get()) {
        zone->StartZoneGeneration();
    }
    EventManager::OnMatchStarted.Raise(this);
}

void BattleRoyaleRoom::OnCharacterDead(Character* character, Characters::IDamageable* /*source*/)
{
    if (character == nullptr || IsMatchFinished()) {
        return;
    }
    const int alive = AliveCount();
    if (character->IsPlayer) {
        // The dead character no longer counts as alive: a player who falls while four others live
        // is fifth.
        playerPlace = alive + 1;
    }
    if (!decided && alive == 1) {
        // The zone stops hurting at once; the finish waits until every other
        // listener has heard this death, so the winner's last kill counts.
        decided = true;
        StopZone();
        StartRoutine(FinishOnceTheDeathIsHeard());
    }
}

Engine::Routine BattleRoyaleRoom::FinishOnceTheDeathIsHeard()
{
    co_await Engine::WaitFrame{};
    FinishMatch();
}

void BattleRoyaleRoom::FinishMatch()
{
    if (IsMatchFinished()) {
        return;
    }
    // Leaving while the room is filling must also end the arrivals.
    StopRoutine(spawnRoutine);
    StopZone();
    const auto& players = Players();
    const auto alive = std::find_if(players.begin(), players.end(), [](const auto& entry) {
        const Character* character = entry.Get();
        return character != nullptr && !character->IsDead;
    });
    winner = alive != players.end() ? alive->Get() : nullptr;
    // Kept if already true, because the last one may die in the frame before the finish and leave
    // nobody alive. When the match ends early with several alive it stays false, and Winner()
    // returns null.
    decided = decided || AliveCount() == 1;
    MarkFinished();
    StartRoutine(SetActivePlayerControllersWithDelay(false, ControllersOffAfter));
    EventManager::OnMatchFinished.Raise(this, winner.Get());
}

void BattleRoyaleRoom::StopZone()
{
    if (ZoneManager* zone = zoneManager.Get()) {
        zone->StopZoneGeneration();
    }
}

int BattleRoyaleRoom::PlayerPlace() const
{
    const Character* player = GetPlayer();
    if (player == nullptr) {
        // 0 means that there is no player to place.
        return 0;
    }
    return player->IsDead ? playerPlace : AliveCount();
}

Characters::Character* BattleRoyaleRoom::Winner() const
{
    return decided ? winner.Get() : nullptr;
}

} // namespace Development::Match
