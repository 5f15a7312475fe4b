/*
 * Wobbles renderer sizes with a sine wave that fades out linearly. OnCreated stores each authored
 * size, and SetSwell always scales from that, so repeated shakes do not add up.
 */
#include "game/characters/ShakeAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Development::Environment {

void ShakeAnimation::OnCreated()
{
    for (Engine::MeshRenderer* mesh : GetSceneObject()->GetComponents<Engine::MeshRenderer>()) {
        renderers.push_back({Engine::Ref<Engine::MeshRenderer>(mesh), mesh->Size});
    }
}

void ShakeAnimation::Play(float speed)
{
    if (IsPlaying()) {
        StopRoutine(shaking);
    }
    // A speed of zero or less falls back to 1, which keeps the division in Shake valid.
    shaking = StartRoutine(Shake(speed > 0.0f ? speed : 1.0f));
}

Engine::Routine ShakeAnimation::Shake(float speed)
{
    // Speed shortens the shake but not its wobble count: at speed 2 it lasts 0.225 s instead of
    // 0.45 s, with 1.8 wobbles either way.
    const float length = Duration / speed;
    for (float t = 0.0f; t < length; t += Engine::Time::DeltaTime()) {
        const float fading = 1.0f - t / length;
        SetSwell(Amount * fading * std::sin(t * speed * Frequency * 2.0f * Engine::Mathf::Pi));
        co_await Engine::WaitFrame{};
    }
    SetSwell(0.0f);
}

void ShakeAnimation::OnDisabled()
{
    SetSwell(0.0f);
}

// Wider while lower and back: a squash that keeps the volume about the same.
void ShakeAnimation::SetSwell(float swell) const
{
    for (const Shaken& shaken : renderers) {
        if (Engine::MeshRenderer* mesh = shaken.Renderer.Get()) {
            mesh->Size = {shaken.Size.x * (1.0f + swell), shaken.Size.y * (1.0f - swell),
                          shaken.Size.z * (1.0f + swell)};
        }
    }
}

} // namespace Development::Environment
