#include "tests/game/characters/CombatFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>

using Development::Weapons::Projectile;
using Development::Weapons::ProjectileWeapon;

namespace {

class ProjectileFlightTest : public Testing::CombatFixture {};

} // namespace

TEST_F(ProjectileFlightTest, AStraightShotEndsWhenItHasFlownTheRange)
{
    WeaponSpec spec;
    spec.Range = 12.0f;
    spec.Force = 24.0f;
    ProjectileWeapon& weapon = MakeWeapon(spec);
    Step();
    weapon.CurrentReloadTime = 0.0f;
    weapon.Shoot();
    Step();
    ASSERT_EQ(CountFlying(weapon), 0);
    Step(); // the shooter waits two frames
    ASSERT_EQ(CountFlying(weapon), 1);
    const Projectile* shot = weapon.GetPool()->First();
    EXPECT_NEAR(shot->Rigidbody->GetVelocity().Magnitude(), 24.0f, 0.01f);
    StepSeconds(0.45f);
    EXPECT_EQ(CountFlying(weapon), 1);
    StepSeconds(0.1f);
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_NEAR(shot->GetTransform().GetPosition().z, 0.8f + 12.0f, 0.6f);
}
