/*
 * Animates a pickup's model by adding to an angle and a bob phase each frame, both wrapped to stay
 * small and precise.
 */
#include "game/match/PickupSpin.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <cmath>

namespace Development::Match {

void PickupSpin::OnCreated()
{
    restHeight = GetTransform().GetLocalPosition().y;
}

void PickupSpin::OnFrame()
{
    const float delta = Engine::Time::DeltaTime();
    turned = std::fmod(turned + Speed * delta, 360.0f);
    phase = std::fmod(phase + BobRate * delta, 1.0f);
    Engine::Vector3 position = GetTransform().GetLocalPosition();
    // Measured from the rest height, so the bob never drifts: at phase 0.25 the model stands a
    // full Bob above it.
    position.y = restHeight + Bob * std::sin(phase * 2.0f * Engine::Mathf::Pi);
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, turned, 0.0f));
}

} // namespace Development::Match
