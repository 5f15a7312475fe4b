/*
 * Sends a bot after score gems, with a fight taking priority. Step first handles a stunned bot
 * that still has a gem, then a nearby enemy, and only then chooses a gem. ClosestGem runs anew on
 * each such step, so the choice can change on the way.
 */
#include "game/bots/states/FindScoreGemState.h"

#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/ScoreGemPickup.h"
#include "game/weapons/Weapon.h"

namespace Development::Bots {

using Characters::Character;
using Engine::Vector3;

void FindScoreGemState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    selectedGem.Reset();
}

bool FindScoreGemState::WeaponReady() const
{
    const Characters::ShootController* shooting = bot->GetShootController();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    return weapon != nullptr && !weapon->CantShoot();
}

BotState* FindScoreGemState::Step()
{
    const Match::ScoreGemPickup* held = selectedGem.Get();
    // An inactive gem no longer holds a stunned bot here: it skips the enemy test below and
    // chooses again.
    if (IsStunned() && held != nullptr && held->IsActive()) {
        return nullptr;
    }
    if (WeaponReady() && !IsStunned() && GetClosestEnemy(bot->ReactionRadius()) != nullptr) {
        return &controller->Fresh<MiddleMovingState>();
    }
    Match::ScoreGemPickup* gem = ClosestGem();
    selectedGem = gem;
    if (gem != nullptr) {
        SetTarget(gem->GetTransform().GetPosition(), GemStopDistance);
        Move(*gem->GetSceneObject());
    } else {
        FreeMove();
    }
    return nullptr;
}

// The later gem wins a tie. Only a gem that would be chosen is checked against
// the other bots' targets.
Match::ScoreGemPickup* FindScoreGemState::ClosestGem()
{
    const Vector3 own = Position();
    Match::ScoreGemPickup* closest = nullptr;
    float closestDistance = 0.0f;
    for (Match::ScoreGemPickup* gem : bot->ScoreGems()) {
        const Vector3 at = gem->GetTransform().GetPosition();
        const float distance = Vector3::Distance(own, at);
        // The null test lets the first gem in while closestDistance is still 0. For gems at 5, 3
        // and 3, neither 3 is greater than the distance held, so the last one is kept.
        if (!gem->IsActive() || (closest != nullptr && distance > closestDistance) || !InCurrentZone(at) ||
            IsTargetOfAnotherBot(*gem)) {
            continue;
        }
        closest = gem;
        closestDistance = distance;
    }
    return closest;
}

bool FindScoreGemState::IsTargetOfAnotherBot(const Match::ScoreGemPickup& gem)
{
    const Engine::SceneObject* object = gem.GetSceneObject();
    for (const Character* other : bot->Enemies()) {
        // An enemy whose brain is not a Bot, or has no controller, claims no gem and is passed
        // over.
        const auto* brain = dynamic_cast<const Bot*>(other->Bot.Get());
        const BotController* rival = brain != nullptr ? brain->Controller() : nullptr;
        if (rival != nullptr && rival->GetTarget() == object) {
            return true;
        }
    }
    return false;
}

} // namespace Development::Bots
