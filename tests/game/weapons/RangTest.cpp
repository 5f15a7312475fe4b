// The boomerang weapon: its set of boomerangs, flight out and back, catches.
#include "tests/game/characters/CombatFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/weapons/Rang.h"

#include <cmath>

using Development::Characters::Character;
using Development::Weapons::Boomerang;
using Development::Weapons::Rang;

namespace {

// Takes boomerangs through whole flights, out, bounce, return and catch, and checks the weapon's
// books at each stage. Armed builds the weapon with its owner and steps until the set is full, so
// a test calls it before firing. InHand and Out then split the set by IsFlying. Boomerangs in hand
// and bullets in the holder are checked side by side, because a catch gives the bullet back.
class RangTest : public Testing::CombatFixture {
public:
    Rang& Armed(int boomerangs = 2)
    {
        WeaponSpec spec;
        spec.Name = "Rang";
        spec.Boomerang = true;
        spec.Magazine = boomerangs;
        spec.Range = 10.0f;
        spec.Force = 20.0f;
        spec.ShotDelay = 0.0f;
        owner = &MakeCharacter("Owner", {0, 0, 0});
        auto& weapon = static_cast<Rang&>(MakeWeapon(spec, owner));
        // The set grows in idle frames, so one frame more than there are boomerangs fills it
        // before the first shot: three frames for a set of 2.
        Step(boomerangs + 1);
        Spawn(*owner);
        return weapon;
    }
    static int InHand(const Rang& weapon)
    {
        int held = 0;
        for (const auto& boomerang : weapon.Boomerangs()) {
            // An empty reference and a flying boomerang both add nothing.
            held += boomerang.Get() != nullptr && !boomerang->IsFlying() ? 1 : 0;
        }
        return held;
    }
    // Gives the first flying boomerang in set order, so it is unambiguous only with one out.
    // Throwing when none is out ends the test there. Each entry must already hold a boomerang.
    static Boomerang& Out(const Rang& weapon)
    {
        for (const auto& boomerang : weapon.Boomerangs()) {
            if (boomerang->IsFlying()) {
                return *boomerang.Get();
            }
        }
        throw std::logic_error("none is out");
    }

    Character* owner = nullptr;
};

} // namespace

TEST_F(RangTest, TheSetGrowsByOneBoomerangAnIdleFrameUpToTheMagazine)
{
    WeaponSpec spec;
    spec.Boomerang = true;
    spec.Magazine = 3;
    auto& weapon = static_cast<Rang&>(MakeWeapon(spec, &MakeCharacter("Owner", {0, 0, 0})));
    Step();
    EXPECT_LE(weapon.Boomerangs().size(), 2u);
    // The size after one frame is only bounded, so growth is measured from whatever it was.
    const size_t afterFirst = weapon.Boomerangs().size();
    Step();
    EXPECT_EQ(weapon.Boomerangs().size(), afterFirst + 1);
    // Five more frames than needed show that the set stops at 3.
    Step(5);
    EXPECT_EQ(weapon.Boomerangs().size(), 3u);
    EXPECT_EQ(InHand(weapon), 3);
    for (const auto& boomerang : weapon.Boomerangs()) {
        EXPECT_EQ(boomerang->GetTransform().GetParent(), weapon.GetBarrel());
        EXPECT_TRUE(boomerang->Ricochet);
    }
}

TEST_F(RangTest, NoBoomerangInHandMeansNoShot)
{
    Rang& weapon = Armed(2);
    FireVolley(weapon);
    FireVolley(weapon);
    EXPECT_EQ(InHand(weapon), 0);
    // With the bullets put back, only the empty hand can be what refuses the shot.
    weapon.SetCurrentBulletsInHolder(2);
    EXPECT_TRUE(weapon.CantShoot());
    EXPECT_FALSE(weapon.IsReloading()) << "a boomerang weapon never reloads";
}

TEST_F(RangTest, ABoomerangThatHitsAnEnemyComesBackAtOnce)
{
    Rang& weapon = Armed(2);
    MakeCharacter("Enemy", {0, 0, 4});
    Step();
    FireVolley(weapon);
    ASSERT_EQ(weapon.CurrentBulletsInHolder(), 1);
    // The outward flight would last 10 / 20 = 0.5 s, so a boomerang in hand after half of that was
    // sent back by the hit.
    StepSeconds(0.25f);
    EXPECT_EQ(InHand(weapon), 2);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2);
}

TEST_F(RangTest, ABoomerangThatMissesFliesItsRangeAndIsCaughtAtTheBarrel)
{
    Rang& weapon = Armed(2);
    FireVolley(weapon);
    Boomerang& boomerang = Out(weapon);
    Step(3);
    for (int frame = 0; frame < 18; ++frame) {
        const Engine::Vector3 velocity = boomerang.Rigidbody->GetVelocity();
        EXPECT_NEAR(velocity.Magnitude(), 20.0f, 0.05f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-3f) << "level flight";
        Step();
    }
    EXPECT_FALSE(boomerang.IsReturning);
    StepSeconds(0.15f); // Range / Force = 0.5 s out
    EXPECT_TRUE(boomerang.IsReturning);
    EXPECT_LT(boomerang.Rigidbody->GetVelocity().z, 0.0f);
    float closest = 1e9f;
    // The frame limit makes a boomerang that is never caught fail below instead of looping
    // forever. The distance is taken before each step, while it still flies, so the catch itself
    // cannot supply the small value.
    for (int frame = 0; frame < 90 && boomerang.IsFlying(); ++frame) {
        closest = std::min(closest, Engine::Vector3::Distance(boomerang.GetTransform().GetPosition(),
                                                              weapon.GetBarrel()->GetPosition()));
        Step();
    }
    EXPECT_FALSE(boomerang.IsFlying());
    EXPECT_LT(closest, 1.0f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2);
    EXPECT_EQ(boomerang.GetTransform().GetLocalPosition(), Engine::Vector3::Zero());
    EXPECT_TRUE(boomerang.Rigidbody->IsKinematic);
}

TEST_F(RangTest, AWallOnTheWayOutIsBouncedOff)
{
    Rang& weapon = Armed(2);
    MakeWall({0, 1, 3}, {6, 4, 0.5f});
    FireVolley(weapon);
    Boomerang& boomerang = Out(weapon);
    // 0.2 s is short of the 0.5 s outward flight, so a backward velocity comes from the wall and
    // not from the return.
    StepSeconds(0.2f);
    EXPECT_TRUE(boomerang.IsFlying());
    EXPECT_FALSE(boomerang.IsReturning);
    EXPECT_LT(boomerang.Rigidbody->GetVelocity().z, 0.0f) << "it bounced";
}

TEST_F(RangTest, SwitchingBackToTheWeaponReturnsEveryBoomerang)
{
    Rang& weapon = Armed(2);
    FireVolley(weapon);
    FireVolley(weapon);
    ASSERT_EQ(InHand(weapon), 0);
    weapon.GetSceneObject()->SetActive(false);
    weapon.GetSceneObject()->SetActive(true);
    // No frame is stepped after the switch, so the boomerangs must be back by the time SetActive
    // returns.
    EXPECT_EQ(InHand(weapon), 2);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2);
}
