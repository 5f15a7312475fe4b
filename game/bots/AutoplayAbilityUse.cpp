/*
 * Decides each frame whether the self-playing character should fire its ability. Damage events
 * reset a timer, sinceHit, which OnFrame advances; once the holder can activate, WantsToUse finds
 * the ability's concrete type and asks the matching condition. The conditions read the character's
 * health, its weapon reach, its bot brain and the zone, and a missing component makes the
 * condition that needs it false or its reach 0.
 */
#include "game/bots/AutoplayAbilityUse.h"

#include "engine/core/Time.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/DynamitePerk.h"
#include "game/abilities/HealPerk.h"
#include "game/abilities/ShieldPerk.h"
#include "game/abilities/ShotBoostPerk.h"
#include "game/abilities/SpeedsterPerk.h"
#include "game/abilities/StunPerk.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/characters/ShootController.h"
#include "game/match/ZoneManager.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

namespace Development::Bots {

using Abilities::ActivePerk;
using Characters::Character;
using Events::EventManager;

void AutoplayAbilityUse::OnCreated()
{
    EventManager::OnDamageTaken.Add(this, &AutoplayAbilityUse::OnDamageTaken);
    // Remembered so that OnDestroyed removes the listener only if it was added, and only once.
    subscribed = true;
}

void AutoplayAbilityUse::OnDestroyed()
{
    if (subscribed) {
        EventManager::OnDamageTaken.Remove(this, &AutoplayAbilityUse::OnDamageTaken);
        subscribed = false;
    }
}

// The zone's bite is no fire to shield from: it goes on through a shield's
// few seconds, and the way out is to run.
void AutoplayAbilityUse::OnDamageTaken(Character* hit, Characters::IDamageable* source, int /*damage*/)
{
    // The event reports hits on other characters too, so the victim is compared with this object's
    // own character first. A null source passes the cast test and counts as a hit.
    if (hit == GetComponent<Character>() && dynamic_cast<Characters::IZoneDamage*>(source) == nullptr) {
        sinceHit = 0.0f;
    }
}

void AutoplayAbilityUse::OnFrame()
{
    // Advanced before the early return below, so a hit goes on ageing while the character is
    // stunned or the ability is not ready.
    sinceHit += Engine::Time::DeltaTime();
    auto* holder = GetComponent<Abilities::CharacterActivePerk>();
    const Character* self = GetComponent<Character>();
    // CanActivate has to pass before SelectedActivePerk is dereferenced below.
    if (holder == nullptr || self == nullptr || self->IsDead || self->IsStun || !holder->CanActivate()) {
        return;
    }
    if (WantsToUse(*holder->SelectedActivePerk, *self)) {
        holder->ActivatePerk();
    }
}

bool AutoplayAbilityUse::WantsToUse(const ActivePerk& ability, const Character& self) const
{
    if (dynamic_cast<const Abilities::HealPerk*>(&ability) != nullptr) {
        return IsHurtFor(ability, self);
    }
    if (dynamic_cast<const Abilities::ShieldPerk*>(&ability) != nullptr) {
        // sinceHit starts at UnderFireSeconds, and 0.75 < 0.75 is false, so no shield is raised
        // before a first hit. After a hit the window is open at 0.74 s and closed at 0.75 s.
        return sinceHit < UnderFireSeconds;
    }
    if (dynamic_cast<const Abilities::DynamitePerk*>(&ability) != nullptr) {
        return EnemyWithin(WeaponRange());
    }
    if (const auto* stun = dynamic_cast<const Abilities::StunPerk*>(&ability)) {
        return EnemyWithin(stun->stunDistance);
    }
    if (dynamic_cast<const Abilities::ShotBoostPerk*>(&ability) != nullptr) {
        return IsAttacking();
    }
    if (dynamic_cast<const Abilities::SpeedsterPerk*>(&ability) != nullptr) {
        return IsChasing() || IsOutsideZone(self);
    }
    // An ability of a type not listed above is never fired by self-play.
    return false;
}

// Hurt by at least what the heal gives back, so none of it is wasted.
bool AutoplayAbilityUse::IsHurtFor(const ActivePerk& ability, const Character& self) const
{
    // The static_cast relies on WantsToUse having just proved the type; call this only for a
    // HealPerk.
    const auto& heal = static_cast<const Abilities::HealPerk&>(ability);
    // With a maximum of 100 and a heal of 30, health 70 gives 30 >= 30 and heals, while 71 waits.
    return self.GetMaxHealth() - self.GetHealth() >= heal.healTotal;
}

bool AutoplayAbilityUse::EnemyWithin(float reach) const
{
    const auto* shooting = GetComponent<Characters::ShootController>();
    // A reach of 0, which WeaponRange returns without a shoot controller, means no enemy rather
    // than a search.
    return shooting != nullptr && reach > 0.0f && shooting->FindNearestEnemy(0.0f, reach) != nullptr;
}

float AutoplayAbilityUse::WeaponRange() const
{
    const auto* shooting = GetComponent<Characters::ShootController>();
    return shooting != nullptr ? shooting->WeaponRange() : 0.0f;
}

// An enemy in reach and a shot ready: the boost goes into this volley.
bool AutoplayAbilityUse::IsAttacking() const
{
    const auto* shooting = GetComponent<Characters::ShootController>();
    const Weapons::Weapon* weapon = shooting != nullptr ? shooting->CurrentWeapon.Get() : nullptr;
    return weapon != nullptr && !weapon->CantShoot() && EnemyWithin(WeaponRange());
}

// Running after an enemy it has noticed that is still beyond its reach.
bool AutoplayAbilityUse::IsChasing() const
{
    const Bot* brain = GetComponent<Bot>();
    BotController* controller = brain != nullptr ? brain->Controller() : nullptr;
    // States are compared by address: only the controller's own MiddleMovingState counts as
    // chasing, and its target is read only once that state is known to be the current one.
    if (controller == nullptr || controller->MovingState != &controller->Fresh<MiddleMovingState>()) {
        return false;
    }
    const Character* target = controller->Fresh<MiddleMovingState>().Target();
    if (target == nullptr || target->IsDead) {
        return false;
    }
    const float distance =
        Engine::Vector3::Distance(target->GetTransform().GetPosition(), GetTransform().GetPosition());
    // A target exactly at weapon range is in reach, so it is no longer being chased.
    return distance > WeaponRange();
}

bool AutoplayAbilityUse::IsOutsideZone(const Character& self) const
{
    const Bot* brain = GetComponent<Bot>();
    const Match::ZoneManager* zones = brain != nullptr ? brain->GetZoneManager() : nullptr;
    // Without a current zone there is nothing to be outside of, so the answer is false.
    return zones != nullptr && zones->GetCurrentZone() != nullptr &&
           !zones->InCurrentZone(self.GetTransform().GetPosition());
}

} // namespace Development::Bots
