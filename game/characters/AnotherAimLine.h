#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

namespace Engine {
class Decal;
}

namespace Development::Characters {

class Character;

// A second aim marker under the player's character, shown exactly while the
// character aims; bots have none.
class AnotherAimLine : public Engine::ComponentOf<AnotherAimLine> {
public:
    Engine::Ref<Characters::Character> Character;

    template <class F>
    static void Fields(F& f)
    {
        f("projector", &AnotherAimLine::projector);
    }

    Engine::Decal* GetProjector() const { return projector.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Show(bool shown) const;

    Engine::Ref<Engine::Decal> projector;
};

} // namespace Development::Characters
