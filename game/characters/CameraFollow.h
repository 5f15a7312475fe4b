#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Development::Characters {

// The player's camera rig follows its target with a critically damped spring
// (no overshoot, no speed limit), after everything has moved this frame.
class CameraFollow : public Engine::ComponentOf<CameraFollow> {
public:
    template <class F>
    static void Fields(F& f)
    {
        f("smoothSpeed", &CameraFollow::smoothSpeed);
        f("offset", &CameraFollow::offset);
    }

    void SetTarget(Engine::Transform* value);
    Engine::Transform* GetTarget() const;
    float GetSmoothSpeed() const { return smoothSpeed; }
    void SetSmoothSpeed(float value) { smoothSpeed = value; }
    Engine::Vector3 GetOffset() const { return offset; }
    void SetOffset(const Engine::Vector3& value) { offset = value; }

    // The common smooth-damp step toward `target` over `smoothTime` seconds.
    static Engine::Vector3 SmoothDamp(const Engine::Vector3& current, const Engine::Vector3& target,
                                      Engine::Vector3& velocity, float smoothTime, float deltaTime);

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    Engine::Ref<Engine::SceneObject> target;
    float smoothSpeed = 0.2f;
    Engine::Vector3 offset;
    Engine::Vector3 velocity;
    Engine::Vector3 desiredPosition;
    Engine::Vector3 smoothedPosition;
};

} // namespace Development::Characters
