/*
 * Remembers the authored size and colour of each decal below it, then animates them: Spread stores
 * the radius and starts Open, which repaints through Paint every frame. Paint works from the
 * remembered values, not the current ones, so repeated blasts do not shrink or fade the decals for
 * good.
 */
#include "game/weapons/BlastRing.h"

#include "engine/core/Time.h"
#include "engine/render/Decal.h"

#include <algorithm>

namespace Development::Weapons {

// Each decal keeps its authored size as a share of a blast of radius 1.
void BlastRing::OnCreated()
{
    GetSceneObject()->ForEachComponentInChildren<Engine::Decal>(
        [this](Engine::Decal& decal) {
            decals.push_back({Engine::Ref<Engine::Decal>(&decal), decal.Color, decal.Size});
        },
        true);
}

void BlastRing::OnEnabled()
{
    // Nothing shows until Spread is called, whatever an earlier run left painted.
    Paint(0.0f, 0.0f);
}

void BlastRing::Spread(float value)
{
    radius = value;
    // Two running Open routines would paint the same decals against each other.
    if (Engine::Detail::IsRoutineRunning(opening)) {
        StopRoutine(opening);
    }
    opening = StartRoutine(Open());
}

Engine::Routine BlastRing::Open()
{
    for (float t = 0.0f; t < FadeTime; t += Engine::Time::DeltaTime()) {
        // With the default times, t = 0.09 gives half the radius at full alpha, and t = 0.44 the
        // full radius at alpha 1 - 0.26 / 0.52 = 0.5.
        const float opened = SpreadTime > 0.0f ? std::min(t / SpreadTime, 1.0f) : 1.0f;
        const float fading = t <= SpreadTime ? 1.0f : 1.0f - (t - SpreadTime) / std::max(FadeTime - SpreadTime, 1e-3f);
        Paint(radius * opened, std::clamp(fading, 0.0f, 1.0f));
        co_await Engine::WaitFrame{};
    }
    // The loop ends before t reaches FadeTime, so a trace of colour could remain without this.
    Paint(0.0f, 0.0f);
}

void BlastRing::Paint(float size, float alpha) const
{
    for (const Painted& painted : decals) {
        if (Engine::Decal* decal = painted.Decal.Get()) {
            decal->Size = size * painted.SizeShare;
            decal->Color = painted.Color;
            decal->Color.a = painted.Color.a * alpha;
        }
    }
}

} // namespace Development::Weapons
