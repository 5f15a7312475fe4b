/*
 * Turns a bump between two characters into a push and a delayed hit. OnMotionBump finds the
 * victim, Strike pushes it and starts DamageRoutine, and the Hit flag in charactersStrike keeps
 * further bumps from adding damage while one hit is waiting.
 */
#include "game/characters/CollisionStrike.h"

#include "engine/physics/MotionHit.h"
#include "game/characters/Character.h"
#include "game/characters/ImpactReceiver.h"

#include <algorithm>

namespace Development::Characters {

CollisionStrike::CollisionStrike()
{
    baseDamage = DefaultDamage;
}

void CollisionStrike::OnCreated()
{
    ownerObject = GetSceneObject();
}

void CollisionStrike::OnDisabled()
{
    // A flag left set would block damage to that victim after reactivation, as the routine that
    // clears it is gone.
    for (Pending& entry : charactersStrike) {
        entry.Hit = false;
    }
}

void CollisionStrike::OnMotionBump(const Engine::MotionHit& hit)
{
    Character* victim = hit.HitObject != nullptr ? hit.HitObject->GetComponent<Character>() : nullptr;
    if (victim != nullptr && victim->GetSceneObject() != GetSceneObject()) {
        Strike(*victim);
    }
}

void CollisionStrike::Strike(Character& victim)
{
    Engine::Vector3 direction = victim.GetTransform().GetPosition() - GetTransform().GetPosition();
    // Normalizing a near-zero vector has no meaningful result, so characters on one spot get no
    // direction.
    direction = direction.Magnitude() < SamePlace ? Engine::Vector3::Zero() : direction.Normalized();
    if (auto* receiver = victim.GetComponent<ImpactReceiver>()) {
        receiver->AddImpact(direction, Force);
    }
    StartRoutine(DamageRoutine(Engine::Ref<Character>(&victim)));
}

CollisionStrike::Pending& CollisionStrike::Entry(Character& victim)
{
    // Victims that are gone leave their place to new ones.
    std::erase_if(charactersStrike, [](const Pending& entry) { return entry.Victim.Get() == nullptr; });
    for (Pending& entry : charactersStrike) {
        if (entry.Victim.Get() == &victim) {
            return entry;
        }
    }
    return charactersStrike.emplace_back(Pending{Engine::Ref<Character>(&victim), false});
}

bool CollisionStrike::IsPending(const Character& victim) const
{
    return std::any_of(charactersStrike.begin(), charactersStrike.end(),
                       [&victim](const Pending& entry) { return entry.Victim.Get() == &victim && entry.Hit; });
}

Engine::Routine CollisionStrike::DamageRoutine(Engine::Ref<Character> victim)
{
    Character* target = victim.Get();
    // Bumps at 0, 0.03 and 0.07 s each push, but the last two end here, leaving one hit at 0.1 s.
    if (target == nullptr || Entry(*target).Hit) {
        co_return;
    }
    Entry(*target).Hit = true;
    co_await Engine::WaitSeconds{PendingTime};
    // The victim may be gone after the wait, and the list may have moved its entries, so both are
    // looked up again.
    if (Character* struck = victim.Get()) {
        struck->TakeDamage(*this);
        Entry(*struck).Hit = false;
    }
}

} // namespace Development::Characters
