#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class Decal;
}

namespace Development::Ui {

// The ring on the ground under a character: the player's colour, or the
// enemies' for bots. Hiding in a bush hides it with the character.
class CircleUnderCharacter : public Engine::ComponentOf<CircleUnderCharacter> {
public:
    Engine::Color EnemyColor{0.83f, 0.18f, 0.18f, 0.85f};
    Engine::Ref<Engine::Decal> Decal;

    template <class F>
    static void Fields(F& f)
    {
        f("EnemyColor", &CircleUnderCharacter::EnemyColor);
        f("Decal", &CircleUnderCharacter::Decal);
    }

    void SetActive(bool state);

protected:
    void OnFirstFrame() override;
};

} // namespace Development::Ui
