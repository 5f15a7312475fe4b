#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/characters/IDamageable.h"
#include "game/weapons/IOwnedBy.h"

namespace Development::Weapons {

// A damage source of a set amount that knows the character it serves: blasts,
// burning, damage zones, collision strikes. Each hit deals BaseDamage as it
// stands; the owner is credited with the kills.
class DamageDealer : public Characters::IDamageable, public IOwnedBy {
public:
    int BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(int value) override { baseDamage = value; }
    int Damage() override { return baseDamage; }
    DamageType GetDamageType() const override { return damageType; }
    void SetDamageType(DamageType value) override { damageType = value; }
    Engine::SceneObject* GetOwner() const override { return ownerObject.Get(); }
    void SetOwner(Engine::SceneObject* value) override { ownerObject = value; }

protected:
    int baseDamage = 0;
    DamageType damageType = DamageType::Simple;
    Engine::Ref<Engine::SceneObject> ownerObject;
};

} // namespace Development::Weapons
