#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

class Character;
class IDamageable;

// The character's visual effects: the death effect where it fell. The effect
// is made once, with the character, and shown again at each death (it hides
// itself after its lifetime), so that a death in a busy match makes nothing.
class CharacterFx : public Engine::ComponentOf<CharacterFx> {
public:
    static constexpr float DeathEffectHeight = 0.35f;
    static constexpr float DeathEffectLifetime = 3.0f;

    Engine::Ref<Engine::SceneObject> DeathTemplate;

    template <class F>
    static void Fields(F& f)
    {
        f("DeathTemplate", &CharacterFx::DeathTemplate);
    }

    void OnCharacterDead(Character* dead, IDamageable* source);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void MakeDeathEffect();

    Engine::Ref<Character> character;
    Engine::Ref<Engine::SceneObject> deathEffect;
};

} // namespace Development::Characters
