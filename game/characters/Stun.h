#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Development::Weapons {
class Weapon;
}

namespace Development::Characters {

class Character;
class IAbilityState;
class PlayerController;

// A stunned character walks at StunnedSpeed (and a bot stops attacking) until
// its stun runs out; a second stun extends it to the longer of the two times,
// it never adds up. The stunner swings a hammer and stuns every living enemy
// around it. Added to a character when first needed.
class Stun : public Engine::ComponentOf<Stun> {
public:
    static constexpr float StunnedSpeed = 1.75f;
    static constexpr float HammerSwingTime = 0.3f;

    template <class F>
    static void Fields(F& f)
    {
        f("hummerTemplate", &Stun::hummerTemplate);
    }

    // The victim: stunned for at least `duration` seconds from now.
    void TakeStun(float duration);
    // The stunner: the hammer swing, then every living enemy within
    // `stunDistance` (straight-line) is stunned for `duration`.
    void MakeStun(float stunDistance, float duration);

    // Each effect is made once, from its template, as a hidden child.
    void AddStarsVfx(const Engine::SceneObject& effect);
    void AddStunVfx(const Engine::SceneObject& effect);
    void AddHitVfx(const Engine::SceneObject& effect);
    void AddStunRadiusVfx(const Engine::SceneObject& effect);
    void SetHummerTemplate(Engine::SceneObject* hammer) { hummerTemplate = hammer; }
    Engine::SceneObject* GetHummerTemplate() const { return hummerTemplate.Get(); }
    // Every ground decal of the radius marker takes this size.
    void SetRadiusVfxStunRadius(float radius);
    // Shows or hides the stars; never shows them on a hidden character.
    void SetStarsVfxState(bool state);

    bool IsStunned() const { return stunned; }
    float CurrentDuration() const { return currentDuration; }
    Engine::SceneObject* GetStarsVfx() const { return starsVfx.Get(); }
    Engine::SceneObject* GetStunVfx() const { return stunVfx.Get(); }
    Engine::SceneObject* GetHitVfx() const { return hitVfx.Get(); }
    Engine::SceneObject* GetStunRadiusVfx() const { return stunRadiusVfx.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Engine::Routine StunRoutine();
    Engine::Routine HammerRoutine();
    void StunEnemiesAround(float stunDistance, float duration) const;
    void ApplyStun();
    void CancelStun();
    void SlowDown();
    void RestoreSpeed();
    bool CharacterIsVisible() const;
    Engine::SceneObject& AddEffect(const Engine::SceneObject& effect, const Engine::Vector3& at,
                                   const Engine::Vector3& scale, bool hidden);
    void SwingHammer() const;
    float HitEffectTime() const;

    Engine::Ref<Engine::SceneObject> starsVfx;
    Engine::Ref<Engine::SceneObject> stunVfx;
    Engine::Ref<Engine::SceneObject> hitVfx;
    Engine::Ref<Engine::SceneObject> stunRadiusVfx;
    Engine::Ref<Character> player;
    Engine::Ref<IAbilityState> characterActivePerk;
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<Weapons::Weapon> baseWeapon;
    Engine::Ref<Engine::SceneObject> hummerTemplate;
    float currentDuration = 0.0f;
    Engine::RoutineHandle stunRoutine;
    Engine::RoutineHandle hitRoutine;
    float prevSpeed = 0.0f;
    bool stunned = false;
};

} // namespace Development::Characters
