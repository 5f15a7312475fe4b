// The weapons sandbox in a real arena scene.
#include "tests/game/characters/CombatFixture.h"

#include "engine/render/Camera.h"
#include "game/characters/Character.h"
#include "game/characters/JoystickInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/sandbox/Sandbox.h"
#include "game/characters/sandbox/SandboxControl.h"
#include "game/characters/sandbox/SandboxDirector.h"
#include "game/weapons/ProjectileWeapon.h"

#include <stdexcept>

using Development::Characters::Character;
using Development::Characters::Sandbox;
using Development::Characters::SandboxControl;
using Development::Characters::SandboxDirector;

namespace {

class SandboxTest : public Testing::CombatFixture {
public:
    // Loads the arena, sets the sandbox up in it and steps once before looking up the director, so
    // the scene has to come first. The options name a weapon and a character and switch autofire;
    // an unknown name throws out of this call.
    SandboxDirector& Open(const Development::Characters::SandboxOptions& options)
    {
        GetRuntime().LoadScene("DM_Canyon");
        Sandbox::Open(GetRuntime(), options);
        Step();
        return *GetRuntime().FindObjectOfType<SandboxDirector>();
    }
    // Counts the targets that are dead or short of full health at this moment. One that has stood
    // up again with full health drops out, so the result can fall as well as rise.
    static int Wounded(const SandboxDirector& director)
    {
        int wounded = 0;
        for (const auto& target : director.GetTargets()) {
            // The "or" binds tighter than the question mark, so a target that is both dead and
            // short of health still adds one.
            wounded += target->IsDead || target->GetHealth() < target->GetMaxHealth() ? 1 : 0;
        }
        return wounded;
    }
};

} // namespace

TEST_F(SandboxTest, TheCharacterHoldsTheChosenWeaponAmongTargets)
{
    SandboxDirector& director = Open({"Siege", "Maria", false});
    Character* player = director.GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Name, Development::CharacterName::Maria);
    EXPECT_TRUE(player->IsPlayer);
    const SandboxControl* control = player->GetComponent<SandboxControl>();
    ASSERT_NE(control->GetCurrentWeapon(), nullptr);
    EXPECT_EQ(control->GetCurrentWeapon()->Name, "Siege");
    EXPECT_EQ(control->GetCurrentWeapon()->GetOwner(), player->GetSceneObject());
    EXPECT_EQ(director.GetTargets().size(), 4u);
    // The character's own set-up: its camera rig and control canvas.
    ASSERT_NE(Engine::Camera::Main(), nullptr);
    // The main camera hangs under the rig, so its parent's name tells whether the rig in use is
    // the one from the character's set-up.
    const Engine::Transform* rig = Engine::Camera::Main()->GetTransform().GetParent();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetSceneObject().GetName(), "CameraController(Clone)");
    ASSERT_NE(player->Canvas.Get(), nullptr);
    EXPECT_NE(player->Canvas->GetComponentInChildren<Development::Characters::JoystickInputController>(), nullptr);
}

TEST_F(SandboxTest, TheWalkingTargetsWalkThroughTheirOwnControllers)
{
    SandboxDirector& director = Open({"Rowdy", "Maria", false});
    StepSeconds(1.0f);
    int walking = 0;
    for (const auto& target : director.GetTargets()) {
        const auto* mover = target->GetComponent<Development::Characters::PlayerController>();
        ASSERT_NE(mover, nullptr);
        // One unit a second separates walking from standing. Autofire is off, so the player's
        // shots do not disturb the count.
        walking += mover->Velocity().Magnitude() > 1.0f ? 1 : 0;
    }
    EXPECT_EQ(walking, 2); // two of the four walk to and fro
}

TEST_F(SandboxTest, AutofireHurtsTheTargetsAndTheFallenStandUpAgain)
{
    SandboxDirector& director = Open({"Big Boy", "Bob", true});
    const Character* fallen = nullptr;
    // Stops after the first frame in which a target is seen dead, with 600 frames, ten seconds, as
    // the limit.
    for (int frame = 0; frame < 600 && fallen == nullptr; ++frame) {
        Step();
        for (const auto& target : director.GetTargets()) {
            // A living target leaves the pointer alone, so one later in the list cannot wipe out
            // the find.
            fallen = target->IsDead ? target.Get() : fallen;
        }
    }
    ASSERT_NE(fallen, nullptr) << "ten seconds of fire and nobody fell";
    EXPECT_GE(Wounded(director), 1);
    EXPECT_GE(director.GetTally().Downed, 1);
    // Taking the fallen target from full health to none costs at least its maximum, and hits on
    // the others only add to the tally.
    EXPECT_GE(director.GetTally().Damage, fallen->GetMaxHealth());
    // The fall had already happened when the loop ended, so a tenth of a second beyond the delay
    // is enough. The same character must stand up again, not a replacement, as the pointer is
    // still used.
    StepSeconds(SandboxDirector::RespawnDelay + 0.1f);
    EXPECT_FALSE(fallen->IsDead);
    EXPECT_EQ(fallen->GetHealth(), 100);
}

TEST_F(SandboxTest, UnknownNamesAreRefusedWithTheChoices)
{
    GetRuntime().LoadScene("DM_Canyon");
    struct Case {
        const char* Weapon;
        const char* Character;
        const char* Message;
    };
    // Names are matched with their capitals. Where a row includes the list of choices, only its
    // start is compared. The last row has a valid weapon, so the character's name is what gets
    // refused.
    const Case cases[] = {
        {"Spoon", "Bob", "no weapon named \"Spoon\" (the weapons: Big Boy, Coach,"},
        {"big boy", "Bob", "no weapon named \"big boy\""},
        {"Siege", "Whaler", "no character named \"Whaler\" (the characters: Mabel, Bob,"},
    };
    for (const Case& c : cases) {
        try {
            Sandbox::Open(GetRuntime(), {c.Weapon, c.Character, false});
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.Weapon << " " << c.Character;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
    // A refused call must leave no director behind in the scene, even after three attempts.
    EXPECT_EQ(GetRuntime().FindObjectOfType<SandboxDirector>(), nullptr);
}
