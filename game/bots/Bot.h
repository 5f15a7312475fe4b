#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/IBotBrain.h"
#include "game/shell/Vocabulary.h"

#include <vector>

namespace Engine {
class NavMeshAgent;
}

namespace Development::Characters {
class Character;
class MockInputController;
class PlayerController;
class ShootController;
} // namespace Development::Characters

namespace Development::Match {
class AidKit;
class PickupManager;
class Room;
class ScoreGemPickup;
class ZoneManager;
} // namespace Development::Match

namespace Development::Bots {

class BotController;

// The brain of a bot character: its senses (how far it notices enemies, how
// long it waits before the first shot at a new target, how well it aims) and
// its views of the match (enemies, aid kits, score gems, the zone). Its
// BotController runs the attack and moving machines on them.
//
// The difficulty only climbs, one level after each stage time (faster in
// Battle Royale); the aim improves from AccuracyMax to AccuracyMin over the
// bot's life, whatever its difficulty.
class Bot : public Engine::ComponentOf<Bot>, public Characters::IBotBrain {
public:
    // Stage times when no bot-parameter repository runs.
    static constexpr float FallbackStageTime = 180.0f;
    // Battle Royale climbs faster: the two first stages take a quarter, the two last a third.
    static constexpr float BattleRoyaleEarlyStageShare = 0.25f;
    static constexpr float BattleRoyaleLateStageDivisor = 3.0f;

    float DefaultReactionRadius = 0.0f;
    float DefaultReactionDelay = 0.0f;
    // The current aiming error (0 aims true); copied to the shooting control.
    float Accuracy = 0.0f;
    Development::BotDifficulty BotDifficulty = Development::BotDifficulty::Easy;

    template <class F>
    static void Fields(F& f)
    {
        f("BotDifficulty", &Bot::BotDifficulty);
    }

    // The starting level the room chose; the difficulty timer is not reset.
    void ChangeDifficulty(Development::BotDifficulty difficulty) override;
    // The bot's decisions run while this is on (the room switches it with the
    // other controllers at the start and the end of a match).
    void SetControllerEnabled(bool enabled);

    virtual float ReactionRadius() const;
    float ReactionDelay() const;
    // The others of the match: the room's players without this bot's character,
    // every character of the scene without it when there is no room. Refreshed
    // into a list the bot keeps.
    const std::vector<Characters::Character*>& Enemies();
    // The pickup manager's aid kits and gems, or every one in the scene without it.
    const std::vector<Match::AidKit*>& AidKits();
    const std::vector<Match::ScoreGemPickup*>& ScoreGems();
    // Found when the match starts; null outside Battle Royale.
    Match::ZoneManager* GetZoneManager() const;
    // Looks the zone manager up now when the bot has none yet.
    Match::ZoneManager* FindZoneManager();
    BotController* Controller() const;
    Characters::Character* GetCharacter() const;
    Engine::NavMeshAgent* GetNavMeshAgent() const;
    Characters::ShootController* GetShootController() const;
    Characters::MockInputController* GetInputController() const;

    // The aim's range and how long it takes to improve (from the difficulty repository).
    void SetAccuracyRange(float min, float max, int lerpSeconds);
    float AccuracyMin() const { return accuracyMin; }
    float AccuracyMax() const { return accuracyMax; }
    int TimeForAccuracyLerp() const { return timeForAccuracyLerp; }
    float AccuracyTime() const { return currTimeForAccuracyLerp; }
    float DifficultyTimer() const { return difficultyTimer; }
    // The level the bot started the match at.
    Development::BotDifficulty StartingDifficulty() const { return startingDifficulty; }

    void OnMatchStarted(Match::Room* room);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // Reads the repositories' senses (a rat bot replaces its radius).
    virtual void TakeParameters();

private:
    void AdvanceDifficulty();
    float StageTime(Development::BotDifficulty level) const;
    void UpdateAccuracy();

    Engine::Ref<Characters::Character> character;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    Engine::Ref<Characters::PlayerController> playerController;
    Engine::Ref<Characters::ShootController> shootController;
    Engine::Ref<Match::PickupManager> pickupManager;
    Engine::Ref<Match::ZoneManager> zoneManager;
    Engine::Ref<BotController> controller;
    void ReserveViews(const Match::Room* room);

    std::vector<Characters::Character*> enemies;
    std::vector<Match::AidKit*> aidKits;
    std::vector<Match::ScoreGemPickup*> scoreGems;
    float accuracyMin = 0.0f;
    float accuracyMax = 0.0f;
    int timeForAccuracyLerp = 0;
    float currTimeForAccuracyLerp = 0.0f;
    float difficultyTimer = 0.0f;
    Development::BotDifficulty startingDifficulty = Development::BotDifficulty::Easy;
    bool subscribed = false;
    bool lerpWarned = false;
};

} // namespace Development::Bots
