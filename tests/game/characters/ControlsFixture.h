#pragma once

#include "tests/game/characters/CombatFixture.h"

#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Development::Characters {
class MockInputController;
class PlayerController;
class ShootController;
} // namespace Development::Characters

namespace Testing {

// Characters from the game's templates with their real controls: the player
// with its camera rig and control canvas, driven by touches fed through an
// InputScript (one fed frame per runtime frame, a 1280 x 720 screen, so
// canvas units are pixels), bots with their mock input, and targets.
class ControlsFixture : public CombatFixture {
public:
    // Where a thumb lands in each stick's zone; the sticks float there.
    static constexpr Engine::Vector2 MoveThumb{300, 250};
    static constexpr Engine::Vector2 AimThumb{980, 250};
    // Half the stick base: a thumb this far from where it landed is full length.
    static constexpr float StickHalf = 115.0f;
    static constexpr int MoveFinger = 0;
    static constexpr int AimFinger = 1;

    ControlsFixture();
    ~ControlsFixture() override;

    // The player from "Characters/Character <name>", through its own set-up.
    Development::Characters::Character& SpawnPlayer(const Engine::Vector3& position,
                                                    const std::string& canvas = "Characters/ControlCanvas",
                                                    const std::string& name = "Maria");
    // A bot from the template, with its mock input and aim source.
    Development::Characters::Character& SpawnBot(const Engine::Vector3& position, const std::string& name = "Bob");
    // A character from the template without a role: a target standing still.
    Development::Characters::Character& SpawnTarget(const Engine::Vector3& position, const std::string& name = "Bob");
    // Gives `holder` a weapon made in code and makes it current.
    Development::Weapons::ProjectileWeapon& Equip(Development::Characters::Character& holder, const WeaponSpec& spec,
                                                  bool automatic = false);

    // Runs the characters' first frame and announces their spawn (which fills
    // their weapons), as the spawn manager does.
    void Ready(std::initializer_list<Development::Characters::Character*> characters);

    static Development::Characters::PlayerController& Mover(Development::Characters::Character& character);
    static Development::Characters::ShootController& Shooting(Development::Characters::Character& character);
    static Development::Characters::MockInputController& BotInput(Development::Characters::Character& bot);
    // The facing in degrees, clockwise from +z seen from above.
    static float Yaw(const Development::Characters::Character& character);
    // The character's facing as a direction on the ground plane.
    static Engine::Vector3 Facing(const Development::Characters::Character& character);

    Engine::InputScript& Script() { return script; }
    // Feeds the input built so far and runs `count` frames.
    void Frame(int count = 1);
    void FramesFor(float seconds);
    // A thumb goes down in a stick's zone and, a frame later, slides to
    // `direction` (stick units: 1 is the rim).
    void PressStick(int finger, const Engine::Vector2& thumb, const Engine::Vector2& direction);
    void SlideStick(int finger, const Engine::Vector2& thumb, const Engine::Vector2& direction);
    void ReleaseStick(int finger);

private:
    Engine::InputScript script;
};

} // namespace Testing
