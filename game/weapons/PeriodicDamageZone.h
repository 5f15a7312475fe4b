#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/weapons/DamageDealer.h"
#include "game/weapons/TargetDamageTick.h"

#include <string>
#include <vector>

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {

// A puddle of acid or a patch of fire on the ground (a trigger volume): every
// damage receiver but its owner standing in it takes a tick of BaseDamage each
// Delay seconds, unless immune to its kind. Where zones overlap only the one a
// target entered first hurts it. It goes away Duration seconds after it was
// laid; Duration, Delay and BaseDamage come from the periodic-damage table
// under Name ("Colorado", "Pyromancer").
class PeriodicDamageZone : public Engine::ComponentOf<PeriodicDamageZone>, public DamageDealer {
public:
    float Delay = 0.5f;
    float Duration = 3.0f;
    std::string Name;

    template <class F>
    static void Fields(F& f)
    {
        f("Delay", &PeriodicDamageZone::Delay);
        f("Duration", &PeriodicDamageZone::Duration);
        f("BaseDamage", &PeriodicDamageZone::baseDamage);
        f("DamageType", &PeriodicDamageZone::damageType);
        f("Name", &PeriodicDamageZone::Name);
    }

    void SetOwner(Engine::SceneObject* value) override { OnSetOwner(value); }
    void OnSetOwner(Engine::SceneObject* value);

    // The records of every receiver that ever entered a zone, shared by all zones.
    static std::vector<TargetDamageTick>& TargetsDamageTick(Engine::Runtime& runtime);
    static const TargetDamageTick* RecordOf(Engine::Runtime& runtime, const Characters::ITakeDamage& target);
    static void OnCharacterDead(Characters::Character* character, Characters::IDamageable* damageable);
    // Puts OnCharacterDead on the hub for the rest of the process, the first
    // time only: done when the game's components are registered, so that the
    // hub holds the same listeners whichever match first lays a zone.
    static void ListenForDeaths();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    static TargetDamageTick* FindRecord(Engine::Runtime& runtime, const Characters::ITakeDamage* target);
    static TargetDamageTick& RecordFor(Engine::Runtime& runtime, Characters::ITakeDamage& target);
    void ReadTable();
    Engine::Routine DisableAfter(float seconds);
    void Tick(TargetDamageTick& record);

    Engine::Ref<Characters::ITakeDamage> ownerTakeDamage;
    bool tableRead = false;
};

} // namespace Development::Weapons
