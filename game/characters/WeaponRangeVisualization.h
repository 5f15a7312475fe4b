#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Decal;
}

namespace Development::Characters {

class Character;

// The player's range circle: a ring of the weapon's range around the character.
class WeaponRangeVisualization : public Engine::ComponentOf<WeaponRangeVisualization> {
public:
    static constexpr float Margin = 0.5f;

    Engine::Ref<Characters::Character> Character;

    template <class F>
    static void Fields(F& f)
    {
        f("projector", &WeaponRangeVisualization::projector);
    }

    Engine::Decal* GetProjector() const { return projector.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Decal> projector;
};

} // namespace Development::Characters
