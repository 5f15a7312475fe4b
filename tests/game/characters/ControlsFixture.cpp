/*
 * Builds characters from the runtime's templates and drives them as a touch screen would: a test
 * queues touches in the script, and each frame feeds them to the input before the runtime steps.
 * The spawn calls only create a character and set its role, so Ready has to follow before a fight.
 * The static lookups throw instead of returning null, which stops a test at the missing component.
 * Input and UI events are shared by the whole process, so they are reset on both sides of a test.
 */
#include "tests/game/characters/ControlsFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"
#include "game/characters/Character.h"
#include "game/characters/IBotBrain.h"
#include "game/characters/MockInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <stdexcept>

namespace Testing {

using Development::Characters::Character;
using Development::Characters::PlayerController;
using Development::Characters::ShootController;

namespace {

// A brain that leaves the bot to the test.
class IdleBrain : public Engine::ComponentOf<IdleBrain>, public Development::Characters::IBotBrain {
public:
    void ChangeDifficulty(Development::BotDifficulty) override {}
};

} // namespace

ControlsFixture::ControlsFixture()
{
    Engine::Input::Reset();
    Engine::UiEvents::Reset();
}

ControlsFixture::~ControlsFixture()
{
    // Runs before the script member and the CombatFixture base are destroyed.
    Engine::Input::Reset();
    Engine::UiEvents::Reset();
}

Character& ControlsFixture::SpawnTarget(const Engine::Vector3& position, const std::string& name)
{
    // "Bob" looks up "Characters/Character Bob"; that template must carry a Character, because the
    // lookup below is dereferenced at once.
    const Engine::SceneObject& original = GetRuntime().Templates().Get("Characters/Character " + name);
    return *GetRuntime().Instantiate(original, position, Engine::Quaternion::Identity()).GetComponent<Character>();
}

Character& ControlsFixture::SpawnPlayer(const Engine::Vector3& position, const std::string& canvas,
                                        const std::string& name)
{
    Character& player = SpawnTarget(position, name);
    // Set before the role, so the canvas is known by the time SetBotState runs.
    player.CanvasTemplate = &GetRuntime().Templates().Get(canvas);
    player.SetBotState(false, nullptr, Development::BotDifficulty::Easy);
    return player;
}

Character& ControlsFixture::SpawnBot(const Engine::Vector3& position, const std::string& name)
{
    Character& bot = SpawnTarget(position, name);
    bot.SetBotState(true, &IdleBrain::StaticType(), Development::BotDifficulty::Easy);
    return bot;
}

Development::Weapons::ProjectileWeapon& ControlsFixture::Equip(Character& holder, const WeaponSpec& spec,
                                                               bool automatic)
{
    Development::Weapons::ProjectileWeapon& weapon = MakeWeapon(spec);
    weapon.IsAutomatic = automatic;
    Shooting(holder).SetCurrentWeapon(&weapon);
    return weapon;
}

void ControlsFixture::Ready(std::initializer_list<Character*> characters)
{
    // The frame comes first because a character gets its starting health in it.
    Frame();
    for (Character* character : characters) {
        Spawn(*character);
    }
}

PlayerController& ControlsFixture::Mover(Character& character)
{
    auto* mover = character.GetComponent<PlayerController>();
    if (mover == nullptr) {
        throw std::logic_error("no PlayerController");
    }
    return *mover;
}

ShootController& ControlsFixture::Shooting(Character& character)
{
    auto* shooting = character.GetComponent<ShootController>();
    if (shooting == nullptr) {
        throw std::logic_error("no ShootController");
    }
    return *shooting;
}

Development::Characters::MockInputController& ControlsFixture::BotInput(Character& bot)
{
    // A null controller and one of another type both come out of the cast as null, so both end in
    // the throw.
    auto* input = dynamic_cast<Development::Characters::MockInputController*>(Mover(bot).GetPlayerController());
    if (input == nullptr) {
        throw std::logic_error("no MockInputController");
    }
    return *input;
}

Engine::Vector3 ControlsFixture::Facing(const Character& character)
{
    Engine::Vector3 forward = character.GetTransform().Forward();
    // Flattened before normalising, so a tilt does not shorten the result.
    forward.y = 0.0f;
    return forward.Normalized();
}

float ControlsFixture::Yaw(const Character& character)
{
    const Engine::Vector3 forward = Facing(character);
    // With x first, +z gives 0, +x gives 90 and -x gives -90.
    return std::atan2(forward.x, forward.z) * Engine::Mathf::Rad2Deg;
}

void ControlsFixture::Frame(int count)
{
    for (int i = 0; i < count; ++i) {
        script.Feed();
        Step();
    }
}

void ControlsFixture::FramesFor(float seconds)
{
    // The small deduction absorbs rounding: a quotient of 30.0001 gives 30 frames, not 31.
    const int count = static_cast<int>(std::ceil(seconds / FrameDelta - 1e-3f));
    Frame(count);
}

void ControlsFixture::PressStick(int finger, const Engine::Vector2& thumb, const Engine::Vector2& direction)
{
    script.Press(finger, thumb);
    // The landing needs a frame of its own, since the stick floats to where the thumb comes down.
    Frame();
    SlideStick(finger, thumb, direction);
}

void ControlsFixture::SlideStick(int finger, const Engine::Vector2& thumb, const Engine::Vector2& direction)
{
    // Measured from the landing point, so repeated slides do not add up: (980, 250) with direction
    // (0, 1) gives (980, 365).
    script.MoveTo(finger, thumb + direction * StickHalf);
    Frame();
}

void ControlsFixture::ReleaseStick(int finger)
{
    script.Release(finger);
    Frame();
}

} // namespace Testing
