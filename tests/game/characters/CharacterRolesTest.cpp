// A character's roles, its neighbours and its counters.
#include "tests/game/characters/CombatFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentOf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPreviewsRepository.h"
#include "game/characters/CharacterSeams.h"
#include "game/characters/IBotBrain.h"
#include "game/characters/IInvisibility.h"
#include "game/characters/IOverheadDisplay.h"

#include <algorithm>
#include <stdexcept>

using Development::BotDifficulty;
using Development::CharacterName;
using Development::Characters::Character;
using Development::Characters::CharacterSeams;

namespace {

// Keeps the last difficulty it was given. It starts at Easy, so a test that expects another value
// proves ChangeDifficulty was called.
class TestBrain : public Engine::ComponentOf<TestBrain>, public Development::Characters::IBotBrain {
public:
    void ChangeDifficulty(BotDifficulty difficulty) override { Difficulty = difficulty; }
    BotDifficulty Difficulty = BotDifficulty::Easy;
};

// A genuine component type that lacks IBotBrain, for the case where the type exists but cannot
// serve as a brain.
class NotABrain : public Engine::ComponentOf<NotABrain> {};

// Starts as shown, so the first false a test reads must have come through SetShown.
class OverheadBar : public Engine::ComponentOf<OverheadBar>, public Development::Characters::IOverheadDisplay {
public:
    void SetShown(bool shown) override { Shown = shown; }
    bool Shown = true;
};

// The test flips Visible by hand to send its character into hiding and back; shots have no effect
// on it.
class Hiding : public Engine::ComponentOf<Hiding>, public Development::Characters::IInvisibility {
public:
    bool IsVisible() const override { return Visible; }
    void OnShoot() override {}
    bool Visible = true;
};

// Each test sets the runtime's seams it watches; the fixture's runtime goes with them.
class CharacterRolesTest : public Testing::CombatFixture {
protected:
    CharacterSeams& Seams() { return CharacterSeams::Of(GetRuntime()); }
};

} // namespace

TEST_F(CharacterRolesTest, ABotGetsANavigationAgentAndItsBrainAtItsDifficulty)
{
    // Static locals can be used by lambdas that capture nothing, which is how the seams below
    // report back to the test.
    static int inputs = 0;
    static int perkLogics = 0;
    Seams().GiveBotInput = [](Character&) { ++inputs; };
    Seams().AddBotPerkSelection = [](Character&) { ++perkLogics; };
    Character& bot = MakeCharacter("Bot", {0, 0, 0});
    // The role is set before the first frame, and the counts are read after it. Exactly 1 each
    // means that neither the call nor the frame installs the input or the perk selection twice.
    bot.SetBotState(true, &TestBrain::StaticType(), BotDifficulty::Middle2);
    Step();
    EXPECT_FALSE(bot.IsPlayer);
    EXPECT_NE(bot.GetComponent<Engine::NavMeshAgent>(), nullptr);
    ASSERT_NE(bot.Bot.Get(), nullptr);
    EXPECT_EQ(bot.GetComponent<TestBrain>()->Difficulty, BotDifficulty::Middle2);
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(perkLogics, 1);
}

TEST_F(CharacterRolesTest, AnotherRuntimesCharactersAndSeamsAreNotThisOnes)
{
    Character& here = MakeCharacter("Here", {0, 0, 0});
    // A bare second runtime: no fixture has set it up, so its seams are empty and its one
    // character is the one added here.
    Engine::Runtime other;
    Character& there = other.CreateObject("There").AddComponent<Character>();
    const std::vector<Character*>& everyoneHere = Character::Everyone(GetRuntime());
    // Searched and not compared whole, so the check holds whatever else this runtime contains. The
    // other runtime's list is compared exactly, because its full contents are known.
    EXPECT_NE(std::find(everyoneHere.begin(), everyoneHere.end(), &here), everyoneHere.end());
    EXPECT_EQ(std::find(everyoneHere.begin(), everyoneHere.end(), &there), everyoneHere.end());
    EXPECT_EQ(Character::Everyone(other), std::vector<Character*>{&there});
    EXPECT_NE(Seams().GiveBotInput, nullptr) << "the game's set-up installs them";
    EXPECT_EQ(CharacterSeams::Of(other).GiveBotInput, nullptr);
}

TEST_F(CharacterRolesTest, AnythingButABotBrainIsTheWrongBotType)
{
    // Two bad inputs: a component that is no brain, and no type at all. The cast gives both
    // entries one pointer type, without which the braced list would not compile.
    for (const Engine::TypeInfo* type : {&NotABrain::StaticType(), static_cast<const Engine::TypeInfo*>(nullptr)}) {
        Character& bot = MakeCharacter("Bot", {0, 0, 0});
        try {
            bot.SetBotState(true, type, BotDifficulty::Easy);
            // Reached when SetBotState returns normally, so a missing exception fails the test
            // instead of passing unseen.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Wrong bot type!");
        }
        // The refused call must leave nothing behind: neither the Bot reference nor a component of
        // the wrong type.
        EXPECT_EQ(bot.Bot.Get(), nullptr);
        EXPECT_EQ(bot.GetComponent<NotABrain>(), nullptr);
    }
}

TEST_F(CharacterRolesTest, ThePlayerHearsThroughItsOwnListenerAndGetsItsControlsAndCamera)
{
    // Static so that the capture-free lambdas can store what they were handed; the test then
    // compares those objects with the character's own.
    static Engine::SceneObject* connectedCanvas = nullptr;
    static Engine::SceneObject* followingRig = nullptr;
    Seams().ConnectControls = [](Character&, Engine::SceneObject& canvas) { connectedCanvas = &canvas; };
    Seams().FollowWithCamera = [](Character&, Engine::SceneObject& rig) { followingRig = &rig; };
    Engine::SceneObject& scenery = GetRuntime().CreateObject("Scene Camera");
    scenery.AddComponent<Engine::Camera>();
    Engine::SceneObject& rig = GetRuntime().Templates().Create("CameraController");
    // The listener goes on the template so that the rig cloned from it brings one too. That gives
    // two possible ears, the player's and the rig's, and the test follows which one is on.
    rig.AddComponent<Engine::AudioListener>();
    Engine::SceneObject& canvas = GetRuntime().Templates().Create("Controls");
    Character& player = MakeCharacter("Player", {1, 0, 2});
    player.CameraControllerTemplate = &rig;
    player.CanvasTemplate = &canvas;
    // Both templates must be assigned before this call, because the rig and the canvas are made
    // from them here; the checks that follow run without a frame in between.
    player.SetBotState(false, nullptr, BotDifficulty::Easy);
    EXPECT_TRUE(player.IsPlayer);
    EXPECT_NE(player.GetComponent<Engine::AudioListener>(), nullptr);
    EXPECT_FALSE(scenery.IsActiveSelf()) << "the scene's camera makes way for the rig";
    ASSERT_NE(followingRig, nullptr);
    EXPECT_EQ(followingRig->GetName(), "CameraController(Clone)");
    // The player has its own listener while alive, so the rig's is off. Death turns it on and
    // Respawn turns it off again.
    EXPECT_FALSE(followingRig->GetComponent<Engine::AudioListener>()->IsEnabled());
    ASSERT_NE(player.Canvas.Get(), nullptr);
    EXPECT_EQ(player.Canvas->GetTransform().GetParent(), &player.GetTransform());
    EXPECT_EQ(connectedCanvas, player.Canvas.Get());

    Testing::FixedDamage lethal(100);
    // Lets the player's first frame run before it is hurt.
    Step();
    player.TakeDamage(lethal);
    EXPECT_TRUE(followingRig->GetComponent<Engine::AudioListener>()->IsEnabled()) << "the dead hear through the rig";
    player.Respawn({0, 0, 0});
    EXPECT_FALSE(followingRig->GetComponent<Engine::AudioListener>()->IsEnabled());
}

TEST_F(CharacterRolesTest, AnExistingRigIsReused)
{
    // Bears the name a cloned rig would get, and that name is how it is recognised as already
    // there.
    Engine::SceneObject& existing = GetRuntime().CreateObject("CameraController(Clone)");
    Engine::SceneObject& rig = GetRuntime().Templates().Create("CameraController");
    Character& player = MakeCharacter("Player", {0, 0, 0});
    player.CameraControllerTemplate = &rig;
    player.SetBotState(false, nullptr, BotDifficulty::Easy);
    int rigs = 0;
    for (const auto& object : GetRuntime().GetActiveScene().GetObjects()) {
        // The template is called "CameraController" without the suffix, so it could not be
        // counted. A second clone would bring the total to 2.
        rigs += object != nullptr && object->GetName() == "CameraController(Clone)" ? 1 : 0;
    }
    EXPECT_EQ(rigs, 1);
    EXPECT_TRUE(existing.IsActiveSelf());
}

TEST_F(CharacterRolesTest, ThePlayerCountsItsTimeAliveAndHidden)
{
    // Built by hand because MakeCharacter adds Character itself, and here Hiding has to be on the
    // object first.
    Engine::SceneObject& object = GetRuntime().CreateObject("Player");
    Hiding& hiding = object.AddComponent<Hiding>();
    Character& player = object.AddComponent<Character>();
    player.IsPlayer = true;
    Character& bot = MakeCharacter("Bot", {3, 0, 0});
    Step();
    StepSeconds(1.0f);
    hiding.Visible = false;
    StepSeconds(0.5f);
    Testing::FixedDamage lethal(100);
    player.TakeDamage(lethal);
    // Time after death adds to neither counter. Lifetime is 1.0 visible + 0.5 hidden = 1.5, and
    // the hidden time is 0.5; this last second would otherwise make them 2.5 and 1.5.
    StepSeconds(1.0f);
    EXPECT_NEAR(player.Lifetime, 1.5f, 0.05f);
    EXPECT_NEAR(player.InHideAreaTime, 0.5f, 0.05f);
    // The bot lived through the same frames, so exact zeros show that these counters run for the
    // player alone.
    EXPECT_EQ(bot.Lifetime, 0.0f);
    EXPECT_EQ(bot.InHideAreaTime, 0.0f);
}

TEST_F(CharacterRolesTest, HidingAndShowingTakesTheOverheadDisplayAndAimLineAlong)
{
    Engine::SceneObject& object = GetRuntime().CreateObject("Character");
    OverheadBar& bar = GetRuntime().CreateObject("Overhead", &object.GetTransform()).AddComponent<OverheadBar>();
    auto& mesh = GetRuntime().CreateObject("Body", &object.GetTransform()).AddComponent<Engine::MeshRenderer>();
    // A root object of its own and not a child, so switching the character off would not reach it;
    // SetActive has to do that through the AimLine field.
    Engine::SceneObject& aim = GetRuntime().CreateObject("AimLine");
    Character& character = object.AddComponent<Character>();
    character.AimLine = &aim;
    Step();
    // SetRendererState hides the mesh and the overhead bar but leaves the object active, while
    // SetActive below switches the object itself off.
    character.SetRendererState(false);
    EXPECT_FALSE(mesh.IsEnabled());
    EXPECT_FALSE(bar.Shown);
    character.SetRendererState(true);
    EXPECT_TRUE(mesh.IsEnabled());
    character.SetActive(false);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_FALSE(aim.IsActiveSelf());
    EXPECT_FALSE(bar.Shown);
    character.SetActive(true);
    EXPECT_TRUE(aim.IsActiveSelf());
    EXPECT_TRUE(bar.Shown);
}

TEST_F(CharacterRolesTest, EachCharacterHasItsPortrait)
{
    struct Case {
        CharacterName Name;
        int Index;
    };
    // The index is a place in the sprite list and is spelled out per name, so a change to the
    // mapping or to the list's order shows up here.
    const Case cases[] = {{CharacterName::Mabel, 1},  {CharacterName::Bob, 0},   {CharacterName::Maria, 6},
                          {CharacterName::Victor, 7}, {CharacterName::Ray, 5},   {CharacterName::Pepper, 4},
                          {CharacterName::Jack, 2},   {CharacterName::Frank, 3}, {CharacterName::Kimbo, 8},
                          {CharacterName::Rob, 9}};
    auto& previews =
        GetRuntime().CreateObject("Previews").AddComponent<Development::Characters::CharacterPreviewsRepository>();
    for (int i = 0; i < 10; ++i) {
        // Each path ends in its own index, so the returned string tells which entry was picked:
        // Mabel, index 1, gives "Portraits/1".
        previews.Sprites.push_back("Portraits/" + std::to_string(i));
    }
    Character& character = MakeCharacter("Character", {0, 0, 0});
    for (const Case& c : cases) {
        character.Name = c.Name;
        EXPECT_EQ(Character::PreviewIndex(c.Name), c.Index);
        EXPECT_EQ(character.GetPreview(), "Portraits/" + std::to_string(c.Index));
    }
    // A value that no case handles. It must throw, with the number in the message, and not fall
    // back to some portrait.
    character.Name = static_cast<CharacterName>(12);
    try {
        (void)character.GetPreview();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No case for 12 character");
    }
}
