// Projectiles in flight through real frames and real physics: range, throws,
// reloads, pass-through, ricochet, owner death, props and slots.
#include "tests/game/characters/CombatFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/LayerNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Character.h"
#include "game/weapons/IDestroyable.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <vector>

using Development::Characters::Character;
using Development::Weapons::Projectile;
using Development::Weapons::ProjectileWeapon;
using Development::Weapons::Weapon;

namespace {

// Flies projectiles through stepped frames and physics and checks where, when and on what they
// end. Armed gives a weapon with a living shooter, FireVolley sends the shots off, and Flying
// picks the one in the air so that its speed and place can be read. Hits notes the names of what
// was struck, while Crate notes the damage a destroyable prop receives. Expected times follow from
// range over speed, so a change to either number in a spec moves the moments at which a test must
// look.
class Crate : public Engine::ComponentOf<Crate>, public Development::Weapons::IDestroyable {
public:
    void ApplyDamage(int damage) override { Taken.push_back(damage); }
    std::vector<int> Taken;
};

// Who a weapon's hits reached, in order.
struct Hits {
    // The handler keeps a pointer to this object, so it must not be copied or moved, and must
    // outlive the last hit the weapon can report.
    explicit Hits(Weapon& weapon)
    {
        weapon.OnHit.Add([this](Weapon*, Engine::SceneObject* target, Engine::Vector3) {
            Targets.push_back(target != nullptr ? target->GetName() : "nothing");
        });
    }
    int Count(const std::string& name) const
    {
        return static_cast<int>(std::count(Targets.begin(), Targets.end(), name));
    }
    std::vector<std::string> Targets;
};

class ProjectileFlightTest : public Testing::CombatFixture {
public:
    // Hides the fixture's method of the same name in order to remember the shooter, whom a later
    // test kills.
    ProjectileWeapon& Armed(const WeaponSpec& spec)
    {
        ProjectileWeapon& weapon = CombatFixture::Armed(spec);
        shooter = weapon.GetOwner()->GetComponent<Character>();
        return weapon;
    }
    // In flight means active and without a parent: a projectile resting in the pool is inactive,
    // and one shown in a slot is active but hangs under it. With several in the air the first in
    // pool order is returned.
    Projectile& Flying(const ProjectileWeapon& weapon) const
    {
        for (const auto& entry : weapon.GetPool()->GetPool()) {
            if (entry->GetSceneObject()->IsActiveInHierarchy() && entry->GetTransform().GetParent() == nullptr) {
                return *entry.Get();
            }
        }
        // Throws instead of returning a null, so a shot that never left ends the test at once.
        throw std::logic_error("nothing flies");
    }

    Character* shooter = nullptr;
};

} // namespace

TEST_F(ProjectileFlightTest, AStraightShotEndsWhenItHasFlownTheRange)
{
    WeaponSpec spec;
    // 12 units at 24 a second last 0.5 s: the shot must still fly after 0.45 s and be gone 0.1 s
    // later.
    spec.Range = 12.0f;
    spec.Force = 24.0f;
    ProjectileWeapon& weapon = Armed(spec);
    weapon.Shoot();
    Step();
    ASSERT_EQ(CountFlying(weapon), 0);
    Step(); // the shooter waits two frames
    ASSERT_EQ(CountFlying(weapon), 1);
    const Projectile& shot = Flying(weapon);
    EXPECT_NEAR(shot.Rigidbody->GetVelocity().Magnitude(), 24.0f, 0.01f);
    const Engine::PhysicsServer& server = Engine::PhysicsWorld::Of(*shot.Rigidbody)->Server();
    EXPECT_TRUE(server.IsFlyingSwept(shot.Rigidbody->GetPhysicsId())) << "it flies by sweeps";
    StepSeconds(0.45f);
    EXPECT_EQ(CountFlying(weapon), 1);
    EXPECT_NEAR(shot.GetTransform().Forward().z, 1.0f, 1e-3f) << "it faces its flight";
    StepSeconds(0.1f);
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_FALSE(server.IsFlyingSwept(shot.Rigidbody->GetPhysicsId())) << "back in its pool, held still";
    // A pooled projectile stays where it ended, so the place can still be read. One physics step
    // of 1/50 s covers 0.48 at this speed, which the tolerance of 0.6 allows for.
    EXPECT_NEAR(shot.GetTransform().GetPosition().z, 0.8f + 12.0f, 0.6f);
}

TEST_F(ProjectileFlightTest, AThrownWeaponLaunchesAtTheSpeedThatLandsAtItsRange)
{
    struct Case {
        const char* Name;
        bool EngineGravity;
        float OwnGravity;
        float Angle;
        float Expected;
    };
    // The speed is sqrt(range x gravity / sin(2 x angle)). At 45 degrees, 10 x 20 / 1 gives 14.142
    // and 10 x 9.81 gives 9.905; at 30 degrees both gravities add up to 20, and 200 / 0.866 gives
    // about 15.19. A flat throw has a sine of 0, which has no solution, so the set speed stays.
    const Case cases[] = {
        {"own gravity only", false, -20.0f, 45.0f, 14.142f},
        {"the engine's gravity", true, 0.0f, 45.0f, 9.905f},
        {"both, at 30 degrees", true, -10.19f, 30.0f, 15.19f},
        {"flat: the editor speed stands", false, -20.0f, 0.0f, 24.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WeaponSpec spec;
        spec.Throwing = true;
        spec.Range = 10.0f;
        spec.ShotAngle = c.Angle;
        spec.Gravity = {0, c.OwnGravity, 0};
        ProjectileWeapon& weapon = MakeWeapon(spec);
        // Changed on the pooled projectile before Force is asked for, since the engine's gravity
        // counts only when that projectile uses it.
        weapon.GetPool()->First()->Rigidbody->UseGravity = c.EngineGravity;
        EXPECT_NEAR(weapon.Force(), c.Expected, 0.01f);
        weapon.SetCurrentForce(100.0f);
        EXPECT_NEAR(weapon.CurrentForce(), c.Expected, 0.01f) << "never above Force";
    }
}

TEST_F(ProjectileFlightTest, AThrowFollowsItsArcAndHasNoFlightTimeLimit)
{
    WeaponSpec spec;
    spec.Throwing = true;
    spec.Range = 10.0f;
    spec.ShotAngle = 45.0f;
    spec.Gravity = {0, -20, 0};
    ProjectileWeapon& weapon = Armed(spec);
    const Engine::Vector3 start = weapon.GetBarrel()->GetPosition();
    FireVolley(weapon);
    const Projectile& shot = Flying(weapon);
    // Launched at 14.142 and 45 degrees, the throw rises at 10 a second and is back at its
    // starting height after 2 x 10 / 20 = 1 s. One frame less is stepped, as it is already flying
    // when FireVolley returns.
    StepSeconds(1.0f - 1.0f / 60.0f);
    const Engine::Vector3 landing = shot.GetTransform().GetPosition() - start;
    EXPECT_NEAR(landing.z, 10.0f, 0.5f);
    EXPECT_NEAR(landing.y, 0.0f, 0.5f);
    StepSeconds(2.0f);
    EXPECT_EQ(CountFlying(weapon), 1) << "nothing stopped it: it falls on";
    // After about 3 s the fall has reached 10 - 20 x 3 = -50 a second.
    EXPECT_LT(shot.Rigidbody->GetVelocity().y, -40.0f);
}

TEST_F(ProjectileFlightTest, AProjectileWeaponReloadsStepByStep)
{
    WeaponSpec spec;
    spec.Magazine = 6;
    spec.ProjectilesPerShot = 2;
    spec.ReloadTime = 1.5f;
    ProjectileWeapon& weapon = Armed(spec);
    std::vector<int> counts;
    int reloads = 0;
    weapon.CurrentBulletInHolderChanged.Add([&counts](Weapon*, int amount) { counts.push_back(amount); });
    weapon.OnReloaded.Add([&reloads](Weapon*) { ++reloads; });
    weapon.SetCurrentBulletsInHolder(0);
    // Six rounds at two per step take three steps, so the 1.5 s split into 0.5 s each. The looks
    // at 0.45, 0.55, 1.05 and 1.55 s fall just before or after a step.
    StepSeconds(0.45f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2);
    StepSeconds(0.5f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 4);
    EXPECT_TRUE(weapon.IsReloading());
    EXPECT_TRUE(weapon.CantShoot()) << "a started reload is not cut short by shooting";
    StepSeconds(0.5f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_EQ(reloads, 1);
    // The leading 0 is the emptying itself, which is announced like the steps that refill.
    EXPECT_EQ(counts, (std::vector<int>{0, 2, 4, 6}));
}

TEST_F(ProjectileFlightTest, APassThroughShotHitsACombatantOnceAndFliesOn)
{
    WeaponSpec spec;
    spec.Range = 20.0f;
    spec.Force = 20.0f;
    ProjectileWeapon& weapon = Armed(spec);
    Character& target = MakeCharacter("Target", {0, 0, 5});
    Step();
    Hits hits(weapon);
    // Set on the first pooled projectile, because that is the one the next volley takes.
    weapon.GetPool()->First()->ThroughEnemies = true;
    FireVolley(weapon);
    const Projectile& shot = Flying(weapon);
    // At 20 a second the shot covers about 10 units, well past the target at 5. Its range of 20
    // ends it after 1 s, within the 0.6 s stepped next.
    StepSeconds(0.5f);
    EXPECT_EQ(hits.Count("Target"), 1);
    ASSERT_EQ(CountFlying(weapon), 1);
    EXPECT_GT(shot.GetTransform().GetPosition().z, 6.0f);
    EXPECT_NEAR(shot.Rigidbody->GetVelocity().z, 20.0f, 0.5f) << "it keeps its speed";
    StepSeconds(0.6f);
    ASSERT_EQ(CountFlying(weapon), 0);

    // Disabled, it collides with the combatant again: the same pooled shot now stops there.
    weapon.GetPool()->First()->ThroughEnemies = false;
    // Clears the wait between shots, so the second volley is not held back.
    weapon.CurrentShotDelay = 0.0f;
    FireVolley(weapon);
    StepSeconds(0.5f);
    EXPECT_EQ(hits.Count("Target"), 2);
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_FALSE(target.IsDead) << "damage is the shooting control's to apply";
}

TEST_F(ProjectileFlightTest, ARicochetBouncesOffWallsUntilItsFlightTimeEnds)
{
    WeaponSpec spec;
    spec.Range = 24.0f;
    spec.Force = 24.0f;
    ProjectileWeapon& weapon = Armed(spec);
    MakeWall({0, 1, 5}, {6, 4, 0.5f}).SetName("Front Wall");
    MakeWall({0, 1, -3}, {6, 4, 0.5f}).SetName("Back Wall");
    Hits hits(weapon);
    weapon.GetPool()->First()->SetRicochetState(true);
    EXPECT_EQ(weapon.GetPool()->First()->Collider->Material, "Materials\\Bouncy");
    FireVolley(weapon);
    // The wall faces lie at z 4.75 and -2.75. From about 0.8 that is 3.95 out and 7.5 back, 11.45
    // in all, just under the 12 units flown in 0.5 s. The way back leads through the shooter, who
    // must not be hit.
    StepSeconds(0.5f);
    EXPECT_GE(hits.Count("Front Wall"), 1);
    EXPECT_GE(hits.Count("Back Wall"), 1);
    EXPECT_EQ(CountFlying(weapon), 1);
    StepSeconds(0.6f);
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_EQ(hits.Count("Shooter"), 0) << "the owner is never hit, even by its own bounce";

    weapon.GetPool()->First()->SetRicochetState(false);
    EXPECT_EQ(weapon.GetPool()->First()->Collider->Material, "");
    weapon.CurrentShotDelay = 0.0f;
    FireVolley(weapon);
    // 0.3 s is enough to reach the wall but far from the 1 s of flight time, so only the wall can
    // have ended the shot.
    StepSeconds(0.3f);
    EXPECT_EQ(CountFlying(weapon), 0) << "without ricochet the wall ends it";
}

TEST_F(ProjectileFlightTest, AnEndedShotHitsNothingMoreInTheSameStep)
{
    ProjectileWeapon& weapon = Armed({});
    MakeWall({-1, 1, 5}, {2, 2, 0.5f}).SetName("Left");
    MakeWall({1, 1, 5}, {2, 2, 0.5f}).SetName("Right"); // the shot meets the seam of the two
    Hits hits(weapon);
    FireVolley(weapon);
    StepSeconds(0.3f);
    // Both walls can be touched in one physics step. The first contact ends the shot, and the
    // second must go unreported.
    EXPECT_EQ(hits.Targets.size(), 1u);
}

TEST_F(ProjectileFlightTest, ADeadOwnersProjectilesVanishInFlight)
{
    WeaponSpec spec;
    spec.Range = 40.0f;
    spec.ProjectilesPerShot = 3;
    ProjectileWeapon& weapon = Armed(spec);
    Character& bystander = MakeCharacter("Bystander", {30, 0, 0});
    ProjectileWeapon& other = MakeWeapon(spec, &bystander);
    Step();
    Spawn(bystander);
    FireVolley(weapon);
    FireVolley(other);
    ASSERT_EQ(CountFlying(weapon), 3);
    Testing::FixedDamage lethal(1000);
    shooter->TakeDamage(lethal);
    // No step lies between the death and this count: the projectiles go at once, and those of the
    // other shooter stay.
    EXPECT_EQ(CountFlying(weapon), 0);
    EXPECT_EQ(CountFlying(other), 3);
}

TEST_F(ProjectileFlightTest, ADestroyablePropTakesTwiceTheDamage)
{
    WeaponSpec spec;
    spec.Damage = 20;
    ProjectileWeapon& weapon = Armed(spec);
    Engine::SceneObject& prop = MakeWall({0, 1, 4}, {1, 2, 1}, "DestroyableObject");
    Crate& crate = prop.AddComponent<Crate>();
    Engine::SceneObject& plain = MakeWall({3, 1, 4}, {1, 2, 1});
    Crate& untagged = plain.AddComponent<Crate>();
    FireVolley(weapon);
    StepSeconds(0.3f);
    // One call with 20 x 2 = 40, not two calls of 20.
    EXPECT_EQ(crate.Taken, std::vector<int>{40});
    EXPECT_TRUE(untagged.Taken.empty());
}

TEST_F(ProjectileFlightTest, OwnGravityBendsTheFlight)
{
    WeaponSpec spec;
    spec.Range = 40.0f;
    spec.Gravity = {0, -5, 0};
    ProjectileWeapon& weapon = Armed(spec);
    FireVolley(weapon);
    const Projectile& shot = Flying(weapon);
    const float before = shot.Rigidbody->GetVelocity().y;
    Step(30); // 0.5 s: 25 physics steps
    // 25 steps of 0.02 s at -5 add -2.5. The tolerance of 0.15 forgives one step more or less,
    // worth 0.1.
    EXPECT_NEAR(shot.Rigidbody->GetVelocity().y - before, -2.5f, 0.15f);
    EXPECT_LT(shot.GetTransform().Forward().y, 0.0f) << "it noses down along its flight";
}

TEST_F(ProjectileFlightTest, TheDynamiteSpinsTenDegreesEveryPhysicsStep)
{
    StartTuning();
    WeaponSpec spec;
    spec.Name = "Dynamite";
    spec.Throwing = true;
    spec.ShotAngle = 40.0f;
    spec.Gravity = {0, -20, 0};
    Character& thrower = MakeCharacter("Thrower", {0, 0, 0});
    ProjectileWeapon& weapon = MakeWeapon(spec, &thrower);
    // The weapon and its projectile are both named before the first step, so the name is there
    // when they start.
    weapon.GetPool()->First()->Name = "Dynamite";
    Step();
    Spawn(thrower);
    FireVolley(weapon);
    Projectile& stick = Flying(weapon);
    const Engine::Vector3 before = stick.GetTransform().Forward();
    // Physics runs at its own rate, so six frames are not six steps. The turn is measured against
    // the steps really counted, about five in 0.1 s.
    const uint64_t steps = GetRuntime().GetClock().PhysicsStepCount;
    Step(6);
    const auto turns = static_cast<float>(GetRuntime().GetClock().PhysicsStepCount - steps);
    ASSERT_GE(turns, 4.0f);
    const Engine::Vector3 after = stick.GetTransform().Forward();
    // Dropping the height leaves only the turn about the vertical. Some 50 degrees stay well under
    // 180, so the signed angle cannot wrap round.
    const float turned = Engine::Vector3::SignedAngle(Engine::Vector3{before.x, 0, before.z},
                                                      Engine::Vector3{after.x, 0, after.z}, Engine::Vector3::Up());
    EXPECT_NEAR(turned, 10.0f * turns, 0.05f);
}

TEST_F(ProjectileFlightTest, SlotsShowLoadedProjectilesAndAreRefilledWhileIdle)
{
    WeaponSpec spec;
    spec.Slots = 2;
    spec.Magazine = 4;
    ProjectileWeapon& weapon = Armed(spec);
    Step();
    // A reference to the weapon's own list, so after the shot the same name shows the refilled
    // slot.
    const auto& loaded = weapon.LoadedProjectiles();
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_NE(loaded[0].Get(), nullptr);
    ASSERT_NE(loaded[1].Get(), nullptr);
    EXPECT_EQ(loaded[0]->GetTransform().GetParent(), &weapon.ProjectileSlots[0]->GetTransform());
    // While it waits in the slot, physics must not move it and it must strike nothing; leaving the
    // slot undoes this.
    EXPECT_TRUE(loaded[0]->Rigidbody->IsKinematic);
    EXPECT_FALSE(loaded[0]->Collider->IsEnabled());
    Projectile* first = loaded[0].Get();
    const size_t pooled = weapon.GetPool()->GetPool().size();
    FireVolley(weapon);
    EXPECT_EQ(first->GetTransform().GetParent(), nullptr) << "the shot leaves from its slot";
    EXPECT_FALSE(first->Rigidbody->IsKinematic);
    Step();
    ASSERT_NE(loaded[0].Get(), nullptr);
    EXPECT_NE(loaded[0].Get(), first) << "the slot is filled again from the pool";
    EXPECT_EQ(weapon.GetPool()->GetPool().size(), pooled) << "made ahead: a magazine besides the slots";
    // 4 for the magazine and 2 for the slots make 6, so the refill found a spare and the pool did
    // not have to grow.
    EXPECT_EQ(pooled, static_cast<size_t>(spec.Magazine + spec.Slots));
}

TEST_F(ProjectileFlightTest, SizeAndLayerAreThePoolsToCarry)
{
    ProjectileWeapon& weapon = Armed({});
    Projectile& first = *weapon.GetPool()->First();
    EXPECT_EQ(first.GetProjectileSize(), Engine::Vector3::One()) << "an unnamed projectile keeps its template's scale";
    first.SetProjectileSize({2, 2, 2});
    first.SetProjectileLayer("PlayerOnly");
    FireVolley(weapon);
    // The world scale is compared, so the size must survive the change of parent when the shot
    // leaves the pool.
    EXPECT_EQ(first.GetTransform().GetLossyScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(first.GetSceneObject()->GetLayer(), Engine::LayerNames::Index("PlayerOnly"));
    EXPECT_THROW(first.SetProjectileLayer("Nowhere"), std::out_of_range);
}
