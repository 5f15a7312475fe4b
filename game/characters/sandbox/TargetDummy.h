#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/math/Vector3.h"
#include "game/characters/IInputController.h"

namespace Development::Characters {

// A sandbox target's legs: it stands still, or with a Stride walks to and fro
// along Axis through the place it started from, at Speed. It is the input of
// the target's own PlayerController, so the target walks, turns and reports
// its velocity (for the aim's lead) as any character does.
class TargetDummy : public Engine::ComponentOf<TargetDummy>, public IInputController {
public:
    static constexpr float BlockedTurnTime = 0.3f;

    float Stride = 0.0f;
    float Speed = 2.0f;
    Engine::Vector3 Axis = Engine::Vector3::Right();

    Engine::Vector3 GetMoveDirection() override;
    Engine::Vector3 GetRotationDirection() override { return Engine::Vector3::Zero(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Engine::Vector3 home;
    float direction = 1.0f;
    float lastAlong = 0.0f;
    float blockedFor = 0.0f;
};

} // namespace Development::Characters
