#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/PlayerShootCourse.h"
#include "game/characters/RotationControllers/IRotationController.h"

namespace Development::Characters {
class Character;
class ShootController;
} // namespace Development::Characters

namespace Development::Characters::RotationControllers {

// Turns toward the nearest enemy for a second each time its bound event is
// raised (nothing binds it in the game yet). The bound event must outlive
// this component or be rebound.
class TurnOnEnemyRotation : public Engine::ComponentOf<TurnOnEnemyRotation>, public IRotationController {
public:
    static constexpr float TurnSeconds = 1.0f;

    Rotation GetRotationDirection() override;
    // A zero direction drops the enemy.
    void SetRotationDirection(Engine::Vector3 dir) override;
    // Binds the turn to `event`; the previously bound event loses all its listeners.
    void SetEvent(Engine::Event<>* event);
    void TurnOnEnemy();
    Character* GetEnemy() const { return enemy.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    Engine::Routine HoldTurn();

private:
    ShootController* Shooting() const;

    PlayerShootCourse calculateShootCourse;
    Engine::Event<>* turnEvent = nullptr;
    Engine::Ref<Character> character;
    Engine::Ref<Character> enemy;
    Engine::RoutineHandle turnRoutine;
};

} // namespace Development::Characters::RotationControllers
