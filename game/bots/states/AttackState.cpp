/*
 * Decides each frame whether a bot fires. The step finds the nearest enemy, runs down a reaction
 * delay, then checks the weapon, range, facing and line of fire before raising the attack on the
 * shooting control. It returns null on every path, so this state never hands over to another.
 */
#include "game/bots/states/AttackState.h"

#include "engine/core/Time.h"
#include "game/bots/Bot.h"
#include "game/characters/Character.h"
#include "game/characters/MockShootController.h"
#include "game/characters/ShootController.h"
#include "game/weapons/Weapon.h"

namespace Development::Bots {

using Characters::Character;
using Engine::Vector3;

void AttackState::Enter(BotController& owner)
{
    BotState::Enter(owner);
    selectedEnemy.Reset();
    currAttackDelay = 0.0f;
}

BotState* AttackState::Step()
{
    // Returning before the countdown freezes the delay and keeps the selected enemy while the stun
    // lasts.
    if (IsStunned()) {
        return nullptr;
    }
    Character* enemy = GetClosestEnemy(bot->ReactionRadius());
    if (!IsCharacterAlive(enemy)) {
        selectedEnemy.Reset();
        return nullptr;
    }
    // Losing the enemy empties the selection, so even the same enemy coming back costs the full
    // delay again.
    if (enemy != selectedEnemy.Get()) {
        currAttackDelay = bot->ReactionDelay();
    }
    currAttackDelay -= Engine::Time::DeltaTime();
    selectedEnemy = enemy;
    const Weapons::Weapon* weapon = bot->GetShootController()->CurrentWeapon.Get();
    if (currAttackDelay > 0.0f || weapon == nullptr || weapon->CantShoot()) {
        return nullptr;
    }
    if (MayFireAt(*enemy)) {
        shootController->OnAttack().Raise(true);
    }
    return nullptr;
}

bool AttackState::MayFireAt(const Character& enemy) const
{
    const Vector3 offset = Position() - enemy.GetTransform().GetPosition();
    const float length = offset.Magnitude();
    // One unit is taken off the gap: an enemy 9 units away needs a range of 8, and the obstacle
    // rays also run 8 units.
    const float distance = length - 1.0f;
    const float range = bot->GetShootController()->WeaponRange();
    // The zero length is ruled out here because the facing test below divides by it.
    if (length <= 0.0f || distance > range) {
        return false;
    }
    // The offset points from the enemy to the bot, so looking straight at the enemy gives -1 and
    // the test asks for a value below the threshold.
    const Vector3 forward = character->GetTransform().Forward();
    return Vector3::Dot(forward, offset / length) < LookingAtCosine && !IsObstacle(forward, distance);
}

} // namespace Development::Bots
