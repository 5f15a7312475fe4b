#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "game/characters/PlayerShootCourse.h"
#include "game/characters/RotationControllers/IRotationController.h"

namespace Development::Characters {
class Character;
class ShootController;
} // namespace Development::Characters

namespace Development::Characters::RotationControllers {

// Faces the nearest visible enemy within weapon range: the fire-button
// player (always with lead) and every bot (directly, or with lead and its
// sideways error while its weapon fires).
class LookAtEnemyRotation : public Engine::ComponentOf<LookAtEnemyRotation>, public IRotationController {
public:
    static constexpr float PlayerLerp = 0.25f;
    static constexpr float BotLerp = 0.15f;
    static constexpr float BotShootingLerp = 1.0f;
    // Closer than this a bot aims without error.
    static constexpr float ErrorFreeRange = 2.0f;

    Rotation GetRotationDirection() override;
    // Not supported: std::logic_error.
    void SetRotationDirection(Engine::Vector3 dir) override;

    // The lead course toward `enemy` (with the bot's error).
    Engine::Vector3 LeadToward(const Character& enemy) const;
    bool IsLeading() const;
    int GetSide() const { return side; }

protected:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Routine Predict(Engine::Ref<Character> enemy);

private:
    void LookAt(Character& enemy);
    bool IsShooting() const;
    bool IsThrowing() const;
    float CurrentLerp() const;
    ShootController* Shooting() const;

    PlayerShootCourse calculateShootCourse;
    int side = 1;
    Engine::Ref<Character> character;
    Engine::RoutineHandle predictionRoutine;
    Engine::Vector3 rotation;
};

} // namespace Development::Characters::RotationControllers
