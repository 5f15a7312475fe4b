#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/IDamageable.h"
#include "game/weapons/IOwnedBy.h"

namespace Engine {
class Collider;
}

namespace Development::Characters {
class Character;
}

namespace Development::Weapons {

// A blade that circles its owner a fixed angle per frame (whatever the frame's
// length) and hurts whoever enters it; it goes when its owner dies.
class SpinningSword : public Engine::ComponentOf<SpinningSword>, public Characters::IDamageable, public IOwnedBy {
public:
    Engine::Ref<Engine::Collider> Collider;
    float Distance = 1.5f;
    // Degrees per frame.
    float RotationSpeed = 5.0f;
    Engine::Vector3 RotationVector = Engine::Vector3::Forward();

    template <class F>
    static void Fields(F& f)
    {
        f("baseDamage", &SpinningSword::baseDamage);
        f("DamageType", &SpinningSword::damageType);
        f("Distance", &SpinningSword::Distance);
        f("RotationSpeed", &SpinningSword::RotationSpeed);
    }

    int BaseDamage() const override { return baseDamage; }
    void SetBaseDamage(int value) override { baseDamage = value; }
    int Damage() override { return baseDamage; }
    DamageType GetDamageType() const override { return damageType; }
    void SetDamageType(DamageType value) override { damageType = value; }
    Engine::SceneObject* GetOwner() const override { return owner.Get(); }
    // Also stops the sword and its owner colliding.
    void SetOwner(Engine::SceneObject* value) override;
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* damageable);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroyed() override;

private:
    Engine::Collider* OwnerCollider();

    int baseDamage = 10;
    DamageType damageType = DamageType::Simple;
    Engine::Ref<Engine::SceneObject> owner;
    Engine::Ref<Engine::Collider> ownerCollider;
    bool listening = false;
};

} // namespace Development::Weapons
