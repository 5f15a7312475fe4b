#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Development::Characters {

class Character;
class IDamageable;

// The character's visual effects: the death effect where it fell.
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
    Engine::Ref<Character> character;
};

} // namespace Development::Characters
