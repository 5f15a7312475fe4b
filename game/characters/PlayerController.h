#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/characters/IInputController.h"
#include "game/characters/IMoving.h"
#include "game/characters/InterfaceRef.h"
#include "game/characters/RotationControllers/IRotationController.h"

#include <optional>
#include <vector>

namespace Engine {
class Camera;
class CharacterMotion;
} // namespace Engine

namespace Development::Characters {

class Character;
class IShootController;
class ShootController;

namespace RotationControllers {
class TargetRotation;
}

// Walks and turns a character. The player walks relative to the camera and
// faces the aim stick, the aim assist or the walking direction; a bot walks
// where its logic points and faces its aim source. Walking ramps up from a
// standstill over 1 / Acceleration seconds and stops at once.
class PlayerController : public Engine::ComponentOf<PlayerController>, public IMoving {
public:
    static constexpr float DefaultMaxSpeed = 7.0f;
    static constexpr float FreeTurnLerp = 0.25f;
    // The aim stick turns the character at once.
    static constexpr float AimStickLerp = 1.0f;
    // The aim assist takes over from the aim stick after this much aiming.
    static constexpr float MagnetizeAfter = 0.15f;
    static constexpr float TurnRateScale = 100.0f;

    using AimSource = InterfaceRef<RotationControllers::IRotationController>;

    float CharacterSpeed = 5.0f;
    float Acceleration = 8.0f;
    InterfaceRef<IInputController> InputController;
    std::vector<AimSource> RotationControllers;
    Engine::Vector3 MotionDirection;
    Engine::Vector3 RotationDirection;

    template <class F>
    static void Fields(F& f)
    {
        f("CharacterSpeed", &PlayerController::CharacterSpeed);
        f("Acceleration", &PlayerController::Acceleration);
    }

    float GetSpeed() const override { return CharacterSpeed; }
    // Capped at the maximum speed.
    void SetSpeed(float speed) override;
    float GetMaxSpeed() const override { return maxSpeed; }
    void SetMaxSpeed(float speed) override { maxSpeed = speed; }
    // One frame of walking along `direction` (its length does not matter).
    void Move(Engine::Vector3 direction) override;
    // How fast the character moved in its last move (for lead).
    Engine::Vector3 Velocity() const;
    // The velocity of any character (zero without a PlayerController).
    static Engine::Vector3 VelocityOf(const Character& character);

    void SetPlayerController(InterfaceRef<IInputController> input) { InputController = std::move(input); }
    IInputController* GetPlayerController() const { return InputController.Get(); }
    void SetCamera(Engine::Camera* value);
    Engine::Camera* GetCamera() const;
    void AddRotationController(AimSource source) { RotationControllers.push_back(std::move(source)); }

    // The hub's announcement of a shooting control: this character's own one
    // gets its aim source.
    void OnControllerInited(IShootController* controller);
    // Whether the aim assist's answer (absent: no assist) overrides the aim stick.
    bool NeedAimMagnetize(const std::optional<RotationControllers::Rotation>& assist) const;
    // Blends the facing toward `direction` by lerp x 100 x the frame time;
    // zero and not-a-number directions are ignored.
    void Rotate(Engine::Vector3 direction, float lerp);

    float GetAccelerationFactor() const { return acceleration; }
    float GetRotationLerp() const { return rotationLerp; }
    float GetAutoAimTimer() const { return autoAimTimer; }
    ShootController* GetShootController() const { return shootController.Get(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void UpdatePlayer();
    void UpdateBot();
    void FaceWithSwipe();
    void FaceWithButton();
    // The first aim source (other than `skipped`) with a direction supplies the facing.
    void TakeFirstAimSource(const RotationControllers::IRotationController* skipped = nullptr);
    RotationControllers::TargetRotation* FindTargetRotation() const;
    void FinishFrame();
    void SetAcceleration();
    void Turn();
    IShootController* ShootControl() const;

    Engine::Ref<Engine::CharacterMotion> characterController;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<ShootController> shootController;
    Engine::Ref<Character> character;
    float acceleration = 0.0f;
    float rotationLerp = FreeTurnLerp;
    float autoAimTimer = 0.0f;
    float maxSpeed = DefaultMaxSpeed;
};

} // namespace Development::Characters
