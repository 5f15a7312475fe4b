// The two firing patterns: lanes, volleys, delays and the perks' extra shots.
#include "tests/game/characters/CombatFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/perks/BackShotPerk.h"
#include "game/perks/SideShotPerk.h"
#include "game/weapons/MultipleConsecutiveShooter.h"
#include "game/weapons/MultipleRowsShooter.h"
#include "game/weapons/ProjectileWeapon.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Development::Characters::Character;
using Development::Weapons::IShooter;
using Development::Weapons::ProjectileWeapon;
using Development::Weapons::Shooter;
using Development::Weapons::Weapon;

namespace {

// Checks how a shooter turns one shot into projectiles: the lanes they take, the bullets they cost
// and the frames on which they leave. The tests set the shooter's delays and counts through
// ShooterOf, fire, and step the runtime, since a sequence plays out over several frames. Results
// are mostly read from outside, as the yaws of the pooled projectiles in flight, the bullets left
// and the calls to OnShoot.
class ShooterTest : public Testing::CombatFixture {
public:
    static Shooter& ShooterOf(ProjectileWeapon& weapon) { return *weapon.GetComponent<Shooter>(); }

    // The yaw of every flying projectile from the owner's facing (+z), rounded to a tenth of a degree.
    static std::vector<float> FlyingYaws(const ProjectileWeapon& weapon)
    {
        std::vector<float> yaws;
        for (const auto& entry : weapon.GetPool()->GetPool()) {
            // A pooled projectile counts as flying only when it is active and has no parent; one
            // still attached to something has not been launched.
            if (!entry->GetSceneObject()->IsActiveInHierarchy() || entry->GetTransform().GetParent() != nullptr) {
                continue;
            }
            const Engine::Vector3 velocity = entry->Rigidbody->GetVelocity();
            // Dropping the height leaves the heading alone, so a raised shot has the same yaw as a
            // level one.
            const float yaw = Engine::Vector3::SignedAngle(Engine::Vector3::Forward(), {velocity.x, 0, velocity.z},
                                                           Engine::Vector3::Up());
            // Rounding lets the tests compare whole lists for equality: 9.98 becomes 10.
            yaws.push_back(std::round(yaw * 10.0f) / 10.0f);
        }
        // Pool order is not lane order; sorting puts the leftmost, most negative yaw first.
        std::sort(yaws.begin(), yaws.end());
        return yaws;
    }
};

} // namespace

TEST_F(ShooterTest, AVolleyFansOutInLanes)
{
    struct Case {
        int Count;
        int Bound;
        std::vector<float> Yaws;
    };
    // From three projectiles up the bound is half the count, rounded down, and lanes fill from
    // minus the bound. Four have bound 2 and take lanes -2 to 1, which at 10 degrees a lane is -20
    // to 10. One or two have bound 0, so a pair shares the middle lane.
    const Case cases[] = {
        {1, 0, {0}}, {2, 0, {0, 0}}, {3, 1, {-10, 0, 10}}, {4, 2, {-20, -10, 0, 10}}, {5, 2, {-20, -10, 0, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        WeaponSpec spec;
        spec.ProjectilesPerShot = c.Count;
        spec.Magazine = 10;
        spec.LaneAngle = 10.0f;
        ProjectileWeapon& weapon = Armed(spec);
        EXPECT_EQ(ShooterOf(weapon).GetFlightLaneIdxBound(), c.Bound);
        FireVolley(weapon);
        EXPECT_EQ(FlyingYaws(weapon), c.Yaws);
        EXPECT_EQ(weapon.CurrentBulletsInHolder(), 10 - c.Count);
        // Removing the weapon's parent takes the weapon along, and the step gives that a frame
        // before the next case arms its own.
        GetRuntime().Destroy(weapon.GetSceneObject()->GetTransform().GetParent()->GetSceneObject());
        Step();
    }
}

TEST_F(ShooterTest, SideAndBackShotsComeFreeWithEveryProjectile)
{
    WeaponSpec spec;
    spec.ProjectilesPerShot = 3;
    spec.Magazine = 9;
    ProjectileWeapon& weapon = Armed(spec);
    weapon.SideShot = true;
    weapon.BackShot = true;
    FireVolley(weapon);
    // Three lanes times four directions make 12 projectiles, yet only the three forward ones cost
    // a bullet: 9 - 3 = 6.
    EXPECT_EQ(CountFlying(weapon), 12);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    // Each lane is repeated at 90 degrees to either side and at 180. Lane -10 also gives -100, 80
    // and 170, while lane 10 turned by 180 wraps round to -170.
    EXPECT_EQ(FlyingYaws(weapon), (std::vector<float>{-170, -100, -90, -80, -10, 0, 10, 80, 90, 100, 170, 180}));
}

// Projectiles are made when the weapon is set up and when a perk adds shots,
// never in the frames of a fight: a whole magazine fired at once takes them
// all from the pool.
TEST_F(ShooterTest, ThePoolHoldsAWholeMagazineInTheAirAndGrowsWhenAPerkAddsShots)
{
    WeaponSpec spec;
    spec.ProjectilesPerShot = 3;
    spec.Magazine = 9;
    spec.Range = 100.0f; // all still flying when the magazine is empty
    ProjectileWeapon& weapon = Armed(spec);
    const size_t slots = weapon.ProjectileSlots.size();
    // One projectile for each bullet and one more for each slot on the weapon.
    EXPECT_EQ(weapon.GetPool()->GetPool().size(), 9 + slots);
    Development::Perks::BackShotPerk back;
    back.Apply(*weapon.GetSceneObject());
    Development::Perks::SideShotPerk sides;
    sides.Apply(*weapon.GetSceneObject());
    const size_t pooled = weapon.GetPool()->GetPool().size();
    EXPECT_EQ(pooled, 9 * 4 + slots) << "each bullet also flies back and to both sides";
    // The frame limit ends the loop even if the weapon stops firing; the count below then fails.
    for (int frame = 0; frame < 60 && weapon.CurrentBulletsInHolder() > 0; ++frame) {
        weapon.Shoot();
        Step();
    }
    // A volley leaves some frames after Shoot, so the last one needs these steps to get into the
    // air.
    Step(3);
    EXPECT_EQ(CountFlying(weapon), 36);
    EXPECT_EQ(weapon.GetPool()->GetPool().size(), pooled) << "nothing made while firing";
}

TEST_F(ShooterTest, TheLastBulletFliesInTheLeftmostLane)
{
    WeaponSpec spec;
    spec.ProjectilesPerShot = 3;
    ProjectileWeapon& weapon = Armed(spec);
    // One bullet for three lanes: they are served from the left, so only lane -1 gets a
    // projectile.
    weapon.SetCurrentBulletsInHolder(1);
    FireVolley(weapon);
    EXPECT_EQ(FlyingYaws(weapon), std::vector<float>{-10});
}

TEST_F(ShooterTest, TheShotAngleRaisesEveryLane)
{
    WeaponSpec spec;
    spec.ShotAngle = 30.0f;
    spec.Range = 50.0f;
    ProjectileWeapon& weapon = Armed(spec);
    const Engine::Vector3 direction = ShooterOf(weapon).LaneDirection(0);
    // The arcsine of the height is the elevation only for a direction of length one, which the
    // next check confirms. For 30 degrees the height is 0.5.
    EXPECT_NEAR(std::asin(direction.y) * Engine::Mathf::Rad2Deg, 30.0f, 1e-3f);
    EXPECT_NEAR(direction.Magnitude(), 1.0f, 1e-5f);
}

TEST_F(ShooterTest, VolleysFollowEachOtherAfterTheirDelay)
{
    WeaponSpec spec;
    // The long range keeps the first volley flying until the third has left, so the counts add up.
    spec.Range = 50.0f;
    spec.Magazine = 10;
    ProjectileWeapon& weapon = Armed(spec);
    Shooter& shooter = ShooterOf(weapon);
    shooter.Shots = 3;
    shooter.DelayBetweenShots = 0.2f;
    int volleys = 0;
    weapon.OnShoot.Add([&volleys](Weapon*) { ++volleys; });
    FireVolley(weapon);
    EXPECT_EQ(CountFlying(weapon), 1);
    EXPECT_TRUE(shooter.IsShooting());
    StepSeconds(0.2f);
    EXPECT_EQ(CountFlying(weapon), 2);
    StepSeconds(0.2f);
    EXPECT_EQ(CountFlying(weapon), 3);
    EXPECT_EQ(volleys, 3);
    // No delay follows the last volley: the shooter is free within the same 0.2 s that launched
    // it.
    EXPECT_FALSE(shooter.IsShooting());
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 7);
}

TEST_F(ShooterTest, NoVolleysMeansTwoBusyFramesAndNothingElse)
{
    ProjectileWeapon& weapon = Armed({});
    Shooter& shooter = ShooterOf(weapon);
    // The sequence still starts with nothing to fire, so the shooter is busy right after Shoot and
    // free two frames later, with its bullets untouched.
    shooter.Shots = 0;
    weapon.Shoot();
    EXPECT_TRUE(shooter.IsShooting());
    Step(2);
    EXPECT_FALSE(shooter.IsShooting());
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
}

TEST_F(ShooterTest, AnEmptyMagazineStillAnnouncesItsVolley)
{
    ProjectileWeapon& weapon = Armed({});
    int volleys = 0;
    weapon.OnShoot.Add([&volleys](Weapon*) { ++volleys; });
    weapon.GetComponent<Shooter>()->Shoot(); // straight to the shooter: the weapon would refuse
    // The bullets go after the sequence has started but before its volley is due, so the volley
    // finds the magazine empty: it calls OnShoot once and launches nothing.
    weapon.SetCurrentBulletsInHolder(0);
    Step(3);
    EXPECT_EQ(volleys, 1);
    EXPECT_EQ(CountFlying(weapon), 0);
}

TEST_F(ShooterTest, AConsecutiveShooterLaunchesOneProjectileAfterAnother)
{
    WeaponSpec spec;
    spec.Consecutive = true;
    spec.ProjectilesPerShot = 3;
    spec.Range = 50.0f;
    ProjectileWeapon& weapon = Armed(spec);
    // The cast holds only because Consecutive was set in the spec; with the rows shooter it would
    // be undefined.
    auto& shooter = static_cast<Development::Weapons::MultipleConsecutiveShooter&>(ShooterOf(weapon));
    shooter.DelayBetweenProjectiles = 0.1f;
    shooter.DelayBetweenShots = 0.3f;
    int volleys = 0;
    weapon.OnShoot.Add([&volleys](Weapon*) { ++volleys; });
    weapon.Shoot();
    // OnShoot comes by the second frame and the first projectile on the third, so the two are
    // checked apart.
    Step(2);
    EXPECT_EQ(volleys, 1) << "announced before its projectiles";
    EXPECT_EQ(CountFlying(weapon), 0);
    Step();
    EXPECT_EQ(CountFlying(weapon), 1);
    StepSeconds(0.1f);
    EXPECT_EQ(CountFlying(weapon), 2);
    StepSeconds(0.1f);
    EXPECT_EQ(FlyingYaws(weapon), (std::vector<float>{-10, 0, 10}));
    EXPECT_TRUE(shooter.IsShooting()) << "it still waits out its delays";
    // Both delays together are 0.1 + 0.3 = 0.4 s, which fits into this wait.
    StepSeconds(0.45f);
    EXPECT_FALSE(shooter.IsShooting());
}

TEST_F(ShooterTest, ASequenceCutShortDoesNotLeaveEitherShooterBusy)
{
    for (const bool consecutive : {false, true}) {
        SCOPED_TRACE(consecutive ? "consecutive" : "rows");
        WeaponSpec spec;
        spec.Consecutive = consecutive;
        ProjectileWeapon& weapon = Armed(spec);
        weapon.Shoot();
        ASSERT_TRUE(ShooterOf(weapon).IsShooting());
        // Turning the object off stops the sequence midway. A busy mark left behind would have no
        // sequence to clear it.
        weapon.GetSceneObject()->SetActive(false);
        weapon.GetSceneObject()->SetActive(true);
        EXPECT_FALSE(ShooterOf(weapon).IsShooting());
    }
}
