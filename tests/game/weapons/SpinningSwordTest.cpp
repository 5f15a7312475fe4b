// The spinning sword circles its owner a fixed angle per frame and hurts
// whoever it touches, never its owner.
#include "tests/game/characters/CombatFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Character.h"
#include "game/weapons/SpinningSword.h"

#include <cmath>

using Development::Characters::Character;
using Development::Weapons::SpinningSword;

namespace {

// Sets a sword circling a character and checks its angle, its distance, whom it hurts and when it
// goes. MakeSword puts the sword together on a bare object and ties it to its owner, and the tests
// then step frames to move it. Turned reads the angle back from RotationVector.
class SpinningSwordTest : public Testing::CombatFixture {
public:
    SpinningSword& MakeSword(Character& owner, float speed, float distance)
    {
        Engine::SceneObject& object = GetRuntime().CreateObject("Sword");
        // The collider and body go on first, so they are there when the sword is added.
        object.AddComponent<Engine::SphereCollider>().Radius = 0.4f;
        object.AddComponent<Engine::Rigidbody>().IsKinematic = true;
        SpinningSword& sword = object.AddComponent<SpinningSword>();
        sword.RotationSpeed = speed;
        sword.Distance = distance;
        sword.SetBaseDamage(15);
        sword.SetOwner(owner.GetSceneObject());
        return sword;
    }
    static float Turned(const SpinningSword& sword)
    {
        const float degrees =
            Engine::Vector3::SignedAngle(Engine::Vector3::Forward(), sword.RotationVector, Engine::Vector3::Up());
        // SignedAngle runs from -180 to 180, so a turn of 300 reads as -60 and is shifted back.
        // Whole turns are lost, so expected angles must stay below 360.
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
};

} // namespace

TEST_F(SpinningSwordTest, ItTurnsTheSameAngleEveryFrameWhateverTheFrameLength)
{
    struct Case {
        float Delta;
        int Frames;
        float Expected; // after one second
    };
    // Five degrees a frame make 300 in 60 frames but 150 in 30, although both last one second.
    for (const Case& c : {Case{1.0f / 60.0f, 60, 300.0f}, Case{1.0f / 30.0f, 30, 150.0f}}) {
        SCOPED_TRACE(c.Frames);
        Character& owner = MakeCharacter("Owner", {0, 0, 0});
        SpinningSword& sword = MakeSword(owner, 5.0f, 2.0f);
        Step(c.Frames, c.Delta);
        EXPECT_NEAR(Turned(sword), c.Expected, 0.05f);
        const Engine::Vector3 offset = sword.GetTransform().GetPosition() - Engine::Vector3{0, 1, 0};
        EXPECT_NEAR(offset.Magnitude(), 2.0f, 1e-3f) << "at the distance, level with the owner's centre";
        GetRuntime().Destroy(*owner.GetSceneObject());
        Step();
    }
}

TEST_F(SpinningSwordTest, ItHurtsWhoeverItTouchesButItsOwner)
{
    Character& owner = MakeCharacter("Owner", {0, 0, 0});
    Character& victim = MakeCharacter("Victim", {0, 0, 1.5f});
    SpinningSword& sword = MakeSword(owner, 3.0f, 0.7f); // always inside its owner's capsule
    // 130 frames of 3 degrees make 390, so the sword passes the victim wherever it started.
    Step(130);                                           // more than a full turn
    EXPECT_EQ(owner.GetHealth(), 100);
    // One touch costs 15 of 100; a further touch may take it lower.
    EXPECT_LE(victim.GetHealth(), 85);
    EXPECT_TRUE(sword.Collider->IsTrigger);
}

TEST_F(SpinningSwordTest, ItGoesWithItsOwner)
{
    Character& owner = MakeCharacter("Owner", {0, 0, 0});
    SpinningSword& sword = MakeSword(owner, 5.0f, 2.0f);
    Step();
    // The Ref reads as null once the sword is destroyed, where the plain reference would dangle.
    const Engine::Ref<SpinningSword> watched(&sword);
    // Far more than the owner's 100 health, so one hit kills.
    Testing::FixedDamage lethal(1000);
    owner.TakeDamage(lethal);
    Step();
    EXPECT_EQ(watched.Get(), nullptr);
}
