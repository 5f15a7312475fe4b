#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/weapons/DamageDealer.h"

#include <vector>

namespace Development::Characters {

class Character;

// Bumping into another character pushes it away at once and hurts it a moment
// later, at most once per PendingTime for each victim however often they touch.
class CollisionStrike : public Engine::ComponentOf<CollisionStrike>, public Weapons::DamageDealer {
public:
    static constexpr float PendingTime = 0.1f;
    // Closer than this there is no direction to push in.
    static constexpr float SamePlace = 1e-5f;

    static constexpr int DefaultDamage = 5;

    float Force = 6.0f;

    CollisionStrike();

    template <class F>
    static void Fields(F& f)
    {
        f("BaseDamage", &CollisionStrike::baseDamage);
        f("DamageType", &CollisionStrike::damageType);
        f("Force", &CollisionStrike::Force);
    }

    // A bump of this character's motion into `victim`.
    void Strike(Character& victim);
    bool IsPending(const Character& victim) const;

protected:
    void OnCreated() override;
    void OnMotionBump(const Engine::MotionHit& hit) override;
    // A deactivated striker's waits were cut short: nothing is pending any more.
    void OnDisabled() override;

private:
    struct Pending {
        Engine::Ref<Character> Victim;
        bool Hit = false;
    };

    Pending& Entry(Character& victim);
    Engine::Routine DamageRoutine(Engine::Ref<Character> victim);

    std::vector<Pending> charactersStrike;
};

} // namespace Development::Characters
