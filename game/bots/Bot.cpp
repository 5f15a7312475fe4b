/*
 * Holds a bot's senses and skill for its BotController and states to read. OnCreated caches the
 * sibling components, the first frame takes the tuned parameters, and the match start finds the
 * zone and sizes the view lists. After that every frame moves two separate clocks: one raises the
 * difficulty level by level, the other shifts the aim and hands it to the ShootController.
 * Enemies, AidKits and ScoreGems rebuild their lists on each call.
 */
#include "game/bots/Bot.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/repositories/BotDifficultyRepository.h"
#include "game/bots/repositories/BotParamsRepository.h"
#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/match/AidKit.h"
#include "game/match/PickupManager.h"
#include "game/match/Room.h"
#include "game/match/ScoreGemPickup.h"
#include "game/match/ZoneManager.h"
#include "game/shell/EventManager.h"

#include <algorithm>

namespace Development::Bots {

using Characters::Character;
using Events::EventManager;
using Repositories::BotDifficultyRepository;
using Repositories::BotParamsRepository;

void Bot::OnCreated()
{
    controller = &GetSceneObject()->AddComponent<BotController>();
    pickupManager = Engine::FindObjectOfType<Match::PickupManager>();
    // The siblings are looked up only here, so they must be on the object before Bot is added;
    // Autoplay::GiveBrain adds the NavMeshAgent first for this reason. One that is absent stays
    // null, and its getter returns null.
    character = GetComponent<Character>();
    navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    shootController = GetComponent<Characters::ShootController>();
    playerController = GetComponent<Characters::PlayerController>();
    EventManager::OnMatchStarted.Add(this, &Bot::OnMatchStarted);
    subscribed = true;
}

void Bot::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnMatchStarted.Remove(this, &Bot::OnMatchStarted);
        subscribed = false;
    }
}

void Bot::OnMatchStarted(Match::Room* room)
{
    zoneManager = Engine::FindObjectOfType<Match::ZoneManager>();
    ReserveViews(room);
}

// The views grow to their most at once now, so that no later frame of the
// match allocates for them: every combatant, every gem, and an aid kit for
// each combatant besides those lying about already.
void Bot::ReserveViews(const Match::Room* room)
{
    const size_t combatants = room != nullptr ? room->Players().size() : 0;
    enemies.reserve(combatants);
    const Match::PickupManager* pickups = pickupManager.Get();
    scoreGems.reserve(pickups != nullptr ? pickups->ScoreGems().size() : 0);
    aidKits.reserve(combatants + (pickups != nullptr ? pickups->AidKits().size() : 0));
}

void Bot::OnFirstFrame()
{
    TakeParameters();
}

// Without a repository the values already in the fields stay in force. They are copied once,
// whereas the search radius, attack delay and stage times are read from the repository at each
// use.
void Bot::TakeParameters()
{
    if (const auto* difficulty = BotDifficultyRepository::Instance()) {
        SetAccuracyRange(difficulty->AccuracyMin(), difficulty->AccuracyMax(), difficulty->TimeForAccuracyLerp());
    }
    if (const auto* params = BotParamsRepository::Instance()) {
        DefaultReactionDelay = params->BotDefaultReactionDelay();
        DefaultReactionRadius = params->BotDefaultReactionRadius();
    }
}

void Bot::SetAccuracyRange(float min, float max, int lerpSeconds)
{
    accuracyMin = min;
    accuracyMax = max;
    timeForAccuracyLerp = lerpSeconds;
}

void Bot::ChangeDifficulty(Development::BotDifficulty difficulty)
{
    BotDifficulty = difficulty;
    // Keeps the level that was asked for, while AdvanceDifficulty goes on raising BotDifficulty.
    startingDifficulty = difficulty;
}

void Bot::SetControllerEnabled(bool enabled)
{
    if (BotController* running = controller.Get()) {
        running->SetEnabled(enabled);
    }
}

float Bot::ReactionRadius() const
{
    const auto* params = BotParamsRepository::Instance();
    // The level's part is added to the default, not put in its place: a default of 5 and a level
    // value of 3 give 8. As BotDifficulty is read on each call, the radius follows a level change
    // at once.
    return DefaultReactionRadius + (params != nullptr ? params->GetEnemySearchRadius(BotDifficulty) : 0.0f);
}

float Bot::ReactionDelay() const
{
    const auto* params = BotParamsRepository::Instance();
    return DefaultReactionDelay + (params != nullptr ? params->GetAttackDelay(BotDifficulty) : 0.0f);
}

void Bot::OnFrame()
{
    AdvanceDifficulty();
    UpdateAccuracy();
}

float Bot::StageTime(Development::BotDifficulty level) const
{
    const auto* params = BotParamsRepository::Instance();
    float time = FallbackStageTime;
    bool early = false;
    switch (level) {
    case Development::BotDifficulty::Easy:
        time = params != nullptr ? params->TimeFromEasyToEasy2Difficulty() : time;
        early = true;
        break;
    case Development::BotDifficulty::Easy2:
        time = params != nullptr ? params->TimeFromEasy2ToMiddleDifficulty() : time;
        early = true;
        break;
    case Development::BotDifficulty::Middle:
        time = params != nullptr ? params->TimeFromMiddleToMiddle2Difficulty() : time;
        break;
    // Takes in Middle2, the last level that has a stage to finish; AdvanceDifficulty returns
    // before asking about Hard.
    default:
        time = params != nullptr ? params->TimeFromMiddle2ToHardDifficulty() : time;
        break;
    }
    const Match::Room* room = Match::Room::Current();
    if (room != nullptr && room->GetRoomMode() == Development::RoomMode::BattleRoyale) {
        // Battle royale scales the two early stages by a share and divides the later ones. The
        // fallback time is scaled in the same way.
        time = early ? time * BattleRoyaleEarlyStageShare : time / BattleRoyaleLateStageDivisor;
    }
    return time;
}

// One level at a time: the timer restarts at every step, so each level lasts
// its whole stage time.
void Bot::AdvanceDifficulty()
{
    if (BotDifficulty == Development::BotDifficulty::Hard) {
        return;
    }
    difficultyTimer += Engine::Time::DeltaTime();
    if (difficultyTimer >= StageTime(BotDifficulty)) {
        // Adding 1 relies on the enumerators standing in rising order without gaps, ending at
        // Hard.
        BotDifficulty = static_cast<Development::BotDifficulty>(static_cast<int>(BotDifficulty) + 1);
        // Time beyond the stage is dropped, not carried over: a 10 s stage left at 10.02 s starts
        // the next one from 0.
        difficultyTimer = 0.0f;
    }
}

// A lerp time of 0 or less would divide by nothing: the aim counts as fully improved.
void Bot::UpdateAccuracy()
{
    float share = 1.0f;
    if (timeForAccuracyLerp > 0) {
        share = std::clamp(currTimeForAccuracyLerp / static_cast<float>(timeForAccuracyLerp), 0.0f, 1.0f);
    } else if (!lerpWarned) {
        // This runs every frame, so the flag keeps the warning to one per bot.
        lerpWarned = true;
        Engine::Log::Warning(Engine::Format(
            "A bot's time for accuracy is {} s; it aims at its best accuracy from the start", timeForAccuracyLerp));
    }
    // Goes from accuracyMax at the start to accuracyMin at the end, so the smaller number is the
    // better aim. With min 0.2, max 1.0 and 10 s, the value is 1.0 at 0 s, 0.6 at 5 s and 0.2 from
    // 10 s on.
    Accuracy = accuracyMax + (accuracyMin - accuracyMax) * share;
    if (Characters::ShootController* shooting = shootController.Get()) {
        shooting->Accuracy = Accuracy;
    }
    // Holds the clock at its end instead of letting it grow: 10.02 of 10 s becomes 10. A lerp time
    // of -3 holds it at 0.
    if (currTimeForAccuracyLerp >= static_cast<float>(timeForAccuracyLerp)) {
        currTimeForAccuracyLerp = static_cast<float>(std::max(timeForAccuracyLerp, 0));
    } else {
        currTimeForAccuracyLerp += Engine::Time::DeltaTime();
    }
}

// Returns the bot's own list, which the next call clears and refills, so a caller must not keep
// the reference or walk it across another call. The dead are not filtered out; callers check that
// themselves.
const std::vector<Character*>& Bot::Enemies()
{
    enemies.clear();
    const Character* self = character.Get();
    if (const Match::Room* room = Match::Room::Current()) {
        for (const auto& entry : room->Players()) {
            if (Character* other = entry.Get(); other != nullptr && other != self) {
                enemies.push_back(other);
            }
        }
        return enemies;
    }
    // With no room, every character of this bot's runtime is taken instead.
    for (Character* other : Character::Everyone(GetRuntime())) {
        if (other != self) {
            enemies.push_back(other);
        }
    }
    return enemies;
}

const std::vector<Match::AidKit*>& Bot::AidKits()
{
    aidKits.clear();
    if (const Match::PickupManager* pickups = pickupManager.Get()) {
        for (const auto& kit : pickups->AidKits()) {
            // An entry whose kit is gone gives null and is left out, so callers get no null
            // pointers.
            if (Match::AidKit* present = kit.Get()) {
                aidKits.push_back(present);
            }
        }
    } else {
        // Only without a pickup manager is the costlier search over all objects used.
        aidKits = Engine::FindObjectsOfType<Match::AidKit>();
    }
    return aidKits;
}

const std::vector<Match::ScoreGemPickup*>& Bot::ScoreGems()
{
    scoreGems.clear();
    if (const Match::PickupManager* pickups = pickupManager.Get()) {
        for (const auto& gem : pickups->ScoreGems()) {
            if (Match::ScoreGemPickup* present = gem.Get()) {
                scoreGems.push_back(present);
            }
        }
    } else {
        scoreGems = Engine::FindObjectsOfType<Match::ScoreGemPickup>();
    }
    return scoreGems;
}

Match::ZoneManager* Bot::GetZoneManager() const
{
    return zoneManager.Get();
}

// Searches again only while no manager is held, so it also works before the match start has set
// one. GetZoneManager never searches and may return null until then.
Match::ZoneManager* Bot::FindZoneManager()
{
    if (zoneManager.Get() == nullptr) {
        zoneManager = Engine::FindObjectOfType<Match::ZoneManager>();
    }
    return zoneManager.Get();
}

BotController* Bot::Controller() const
{
    return controller.Get();
}

Character* Bot::GetCharacter() const
{
    return character.Get();
}

Engine::NavMeshAgent* Bot::GetNavMeshAgent() const
{
    return navMeshAgent.Get();
}

Characters::ShootController* Bot::GetShootController() const
{
    return shootController.Get();
}

Characters::MockInputController* Bot::GetInputController() const
{
    const Characters::PlayerController* mover = playerController.Get();
    // Asked anew on each call, so a change of the mover's input is noticed. The result is null
    // when there is no mover or its input is not a MockInputController.
    return mover != nullptr ? dynamic_cast<Characters::MockInputController*>(mover->GetPlayerController()) : nullptr;
}

} // namespace Development::Bots
