#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/shell/Vocabulary.h"

namespace Development::Environment {
class Transparency;
}

namespace Development::Characters {

class Character;
class IDamageable;

// The character's visual effects: the death effect where it fell, its fading
// (Transparency, which hiding in bushes uses), and the flames or the poison
// cloud on it while damage over time of that kind hurts it. The death effect
// is made once, with the character, and shown again at each death (it hides
// itself after its lifetime), so that a death in a busy match makes nothing.
class CharacterFx : public Engine::ComponentOf<CharacterFx> {
public:
    static constexpr float DeathEffectHeight = 0.35f;
    static constexpr float DeathEffectLifetime = 3.0f;
    // A burning or poisoned character shows it this long after each tick.
    static constexpr float DamageOverTimeShowTime = 0.9f;

    Engine::Ref<Engine::SceneObject> DeathTemplate;
    Engine::Ref<Engine::SceneObject> BurningTemplate;
    Engine::Ref<Engine::SceneObject> PoisonedTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("DeathTemplate", &CharacterFx::DeathTemplate);
        f("BurningTemplate", &CharacterFx::BurningTemplate);
        f("PoisonedTemplate", &CharacterFx::PoisonedTemplate);
    }

    void OnCharacterDead(Character* dead, IDamageable* source);
    Environment::Transparency* GetTransparency() const { return transparency.Get(); }
    // Fire and poison show on the character; other kinds have no look of their own.
    void ShowDamageOverTime(DamageType type);
    bool IsShowing(DamageType type) const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    struct Status {
        Engine::Ref<Engine::SceneObject> Effect;
        float Left = 0.0f;
    };

    Status* StatusOf(DamageType type);
    const Status* StatusOf(DamageType type) const;
    void CountDown(Status& status) const;
    void ShowStatus(const Status& status) const;

    void MakeDeathEffect();

    Engine::Ref<Character> character;
    Engine::Ref<Engine::SceneObject> deathEffect;
    Engine::Ref<Environment::Transparency> transparency;
    Status burning;
    Status poisoned;
};

} // namespace Development::Characters
