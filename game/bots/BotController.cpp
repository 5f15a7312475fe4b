/*
 * Drives a bot each frame by stepping an attack machine and a moving machine, whose states are
 * members of the controller and are handed around as plain pointers. The first frame wires the
 * path to the bot's agent and starts the machines. After that each frame steps attack, then
 * moving, then lets the path plan and feeds the stuck meter with the outcome.
 */
#include "game/bots/BotController.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/bots/Bot.h"
#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/characters/MockShootController.h"
#include "game/match/ScoreGemPickup.h"
#include "game/shell/GameManager.h"

namespace Development::Bots {

void BotController::OnCreated()
{
    bot = GetComponent<Bot>();
}

Bot* BotController::GetBot() const
{
    // The lookup covers calls made before the stored reference is filled.
    return bot.Get() != nullptr ? bot.Get() : GetComponent<Bot>();
}

Characters::MockInputController* BotController::Input() const
{
    const Bot* brain = GetBot();
    return brain != nullptr ? brain->GetInputController() : nullptr;
}

Characters::MockShootController* BotController::ShootControl() const
{
    const Characters::MockInputController* input = Input();
    return input != nullptr ? input->GetShootController() : nullptr;
}

void BotController::OnFirstFrame()
{
    // Looked up again, since the Bot may have joined the object after this component was created.
    bot = GetComponent<Bot>();
    StoppingDistInFrontEnemy = DefaultStoppingDistInFrontEnemy;
    MaxStrafeTime = DefaultMaxStrafeTime;
    MinStrafeTime = DefaultMinStrafeTime;
    path.Attach(bot.Get() != nullptr ? bot->GetNavMeshAgent() : nullptr);
    if (Input() == nullptr || ShootControl() == nullptr || bot.Get() == nullptr || bot->GetCharacter() == nullptr) {
        return; // not set up as a bot: nothing to drive
    }
    const GameManager* game = GameManager::Instance();
    // Without a game manager both machines run.
    Begin(game == nullptr || game->EnableBotMove, game == nullptr || game->EnableBotAttack);
}

void BotController::Begin(bool moving, bool attacking)
{
    if (moving) {
        Switch(MovingState, MovingStateStr, &middle);
    }
    if (attacking) {
        Switch(AttackState, AttackStateStr, &attack);
    }
}

void BotController::Switch(BotState*& current, std::string_view& name, BotState* next)
{
    // The pointer and name change before Enter, so a state that reads the controller while
    // entering already sees itself as current. The state left behind gets no call.
    current = next;
    name = next->Name();
    next->Enter(*this);
}

void BotController::OnFrame()
{
    Characters::MockInputController* input = Input();
    if (input == nullptr) {
        return;
    }
    MoveDirection = input->MovingResultVector;
    if (AttackState != nullptr) {
        // At most one switch a frame for each machine: the state entered here takes its first step
        // in the next frame.
        if (BotState* next = AttackState->Step()) {
            Switch(AttackState, AttackStateStr, next);
        }
    }
    if (MovingState != nullptr) {
        if (BotState* next = MovingState->Step()) {
            Switch(MovingState, MovingStateStr, next);
        }
    }
    // After both steps, so a destination chosen in this frame can still be planned in it, and the
    // stuck meter below judges the newest path.
    path.Update();
    stuck.Update(IsHeadingForGoal(), GetTransform().GetPosition(), Engine::Time::DeltaTime());
}

// Walking a whole path to a goal still some way off, not dodging about an enemy.
bool BotController::IsHeadingForGoal() const
{
    const Engine::NavMeshAgent* agent = bot.Get() != nullptr ? bot->GetNavMeshAgent() : nullptr;
    // The margin keeps a bot that has nearly arrived from counting as stuck: with a stopping
    // distance of 6 it must have more than 7 left to go.
    return MovingState != nullptr && !IsStrafing && agent != nullptr && path.IsReachable() &&
           path.RemainingDistance() > agent->StoppingDistance + BotStuckMeter::StuckRadius;
}

// A stopped bot stands still and stops aiming until it is switched on again.
void BotController::OnDisabled()
{
    if (Characters::MockInputController* input = Input()) {
        input->MovingResultVector = Engine::Vector3::Zero();
    }
    if (Characters::MockShootController* control = ShootControl()) {
        control->SetIsAiming(false);
    }
    IsStrafing = false;
}

Engine::SceneObject* BotController::GetTarget() const
{
    // The gem state object outlives its turn as the current state, so a selection it may still
    // hold counts only while it is running.
    if (MovingState != &gems) {
        return nullptr;
    }
    const Match::ScoreGemPickup* gem = gems.SelectedGem();
    return gem != nullptr ? gem->GetSceneObject() : nullptr;
}

} // namespace Development::Bots
