/*
 * Chases the closest enemy and decides where the bot goes when it cannot or should not. Step
 * settles stun first, then the lack of a living enemy, then the zone, and only then sets the enemy
 * as target.
 */
#include "game/bots/states/MiddleMovingState.h"

#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"

namespace Development::Bots {

using Characters::Character;

void MiddleMovingState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    target.Reset();
}

BotState* MiddleMovingState::Step()
{
    // A null from WhenStunned does not end the step; the chase below goes on.
    if (BotState* next = IsStunned() ? WhenStunned() : nullptr) {
        return next;
    }
    Character* enemy = GetClosestEnemy(bot->ReactionRadius());
    target = enemy;
    // Must stay ahead of the dereferences below, since the search may find nobody.
    if (!IsCharacterAlive(enemy)) {
        return WithoutEnemy();
    }
    if (IsZoneShrinking() && FarFromZone(Position())) {
        FreeMove(); // back inside before the fight
        return nullptr;
    }
    SetTarget(enemy->GetTransform().GetPosition(), controller->StoppingDistInFrontEnemy);
    Move(*enemy->GetSceneObject());
    return nullptr;
}

BotState* MiddleMovingState::WhenStunned()
{
    switch (bot->BotDifficulty) {
    case Development::BotDifficulty::Middle:
    case Development::BotDifficulty::Middle2:
        return &controller->Fresh<FindScoreGemState>();
    case Development::BotDifficulty::Hard:
        return &controller->Fresh<HideState>();
    default:
        return nullptr; // the easy ones keep chasing
    }
}

BotState* MiddleMovingState::WithoutEnemy()
{
    if (character->GetHealth() < character->GetMaxHealth() && FindClosestHeal() != nullptr) {
        return &controller->Fresh<FindHealState>();
    }
    // Compares type objects by address, so it matches the exact type and not a derived class with
    // its own.
    if (&bot->GetType() == &RatBot::StaticType()) {
        return &controller->Fresh<HideState>();
    }
    return &controller->Fresh<FindScoreGemState>();
}

} // namespace Development::Bots
