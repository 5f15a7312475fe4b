#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Development::Environment {

// A short wobble of the renderers on its object (a bush brushed past, a crate
// hit): their sizes swell and shrink around the authored size and settle. The
// colliders are left alone.
class ShakeAnimation : public Engine::ComponentOf<ShakeAnimation> {
public:
    float Duration = 0.45f;
    float Amount = 0.12f;
    float Frequency = 4.0f; // wobbles per second

    template <class F>
    static void Fields(F& f)
    {
        f("Duration", &ShakeAnimation::Duration);
        f("Amount", &ShakeAnimation::Amount);
        f("Frequency", &ShakeAnimation::Frequency);
    }

    // Starts again from the top at `speed` times the authored pace.
    void Play(float speed = 1.0f);
    bool IsPlaying() const { return Engine::Detail::IsRoutineRunning(shaking); }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    struct Shaken {
        Engine::Ref<Engine::MeshRenderer> Renderer;
        Engine::Vector3 Size;
    };

    Engine::Routine Shake(float speed);
    void SetSwell(float swell) const;

    std::vector<Shaken> renderers;
    Engine::RoutineHandle shaking;
};

} // namespace Development::Environment
