/*
 * Sums pushes into one velocity, moves the character by it each frame and shrinks it towards zero.
 */
#include "game/characters/ImpactReceiver.h"

#include "engine/core/Time.h"
#include "engine/physics/CharacterMotion.h"

#include <algorithm>

namespace Development::Characters {

using Engine::Vector3;

void ImpactReceiver::OnCreated()
{
    character = GetComponent<Engine::CharacterMotion>();
}

void ImpactReceiver::AddImpact(Vector3 dir, float force)
{
    Vector3 push = dir.Normalized();
    if (push.y < 0.0f) {
        push.y = -push.y;
    }
    // A force of 30 on the default mass of 3 adds a speed of 10.
    impact += push.Normalized() * force / mass;
}

void ImpactReceiver::OnFrame()
{
    const float delta = Engine::Time::DeltaTime();
    if (impact.Magnitude() > StillImpact) {
        if (Engine::CharacterMotion* motion = character.Get()) {
            motion->Move(impact * delta);
        }
    }
    // A frame of 0.02 seconds takes off a tenth; the cap ends the push at zero on frames of 0.2
    // seconds or more.
    impact = Vector3::Lerp(impact, Vector3::Zero(), std::min(1.0f, FadeRate * delta));
}

} // namespace Development::Characters
