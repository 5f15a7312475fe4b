#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace Engine {
class Decal;
}

namespace Development::Weapons {

// The reach of a blast painted on the ground: its decals open out to the
// blast's radius in SpreadTime and fade out over the rest of FadeTime, so
// the player sees what the explosion covered.
class BlastRing : public Engine::ComponentOf<BlastRing> {
public:
    float SpreadTime = 0.18f;
    float FadeTime = 0.7f;

    template <class F>
    static void Fields(F& f)
    {
        f("SpreadTime", &BlastRing::SpreadTime);
        f("FadeTime", &BlastRing::FadeTime);
    }

    void Spread(float radius);
    float GetRadius() const { return radius; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    struct Painted {
        Engine::Ref<Engine::Decal> Decal;
        Engine::Color Color;
        float SizeShare = 1.0f;
    };

    Engine::Routine Open();
    void Paint(float size, float alpha) const;

    std::vector<Painted> decals;
    Engine::RoutineHandle opening;
    float radius = 1.0f;
};

} // namespace Development::Weapons
