#pragma once

#include "game/characters/IInputController.h"

#include <memory>

namespace Development::Characters {

class Character;
class MockShootController;

// A bot's input: the bot logic writes MovingResultVector; RotationResultVector
// stays zero (a bot faces through its LookAtEnemyRotation). Building one for a
// bot installs the bot's shooting control and aim source.
class MockInputController : public IInputController {
public:
    Engine::Vector3 MovingResultVector;
    Engine::Vector3 RotationResultVector;

    explicit MockInputController(Character& bot);

    Engine::Vector3 GetMoveDirection() override { return MovingResultVector; }
    Engine::Vector3 GetRotationDirection() override { return RotationResultVector; }
    // The bot's shooting control, for the bot logic.
    MockShootController* GetShootController() const { return shootControl.get(); }

private:
    std::shared_ptr<MockShootController> shootControl;
};

} // namespace Development::Characters
