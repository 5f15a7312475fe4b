// The shooting controls, the weapon holder and the lead, through real frames,
// physics and touches on the control canvas.
#include "tests/game/characters/ControlsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/ui/Joystick.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerShootCourse.h"
#include "game/characters/ShootController.h"
#include "game/characters/SwipeShootController.h"
#include "game/characters/ThrowMath.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IShooter.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <string>

using Development::Characters::Character;
using Development::Characters::PlayerShootCourse;
using Development::Characters::ShootController;
using Development::Characters::SwipeShootController;
using Development::Weapons::ProjectileWeapon;
using Development::Weapons::Weapon;
using Engine::Vector2;
using Engine::Vector3;
using Testing::FixedDamage;
using Testing::OwnedDamage;

namespace {

// Counts the volleys that leave a weapon.
class VolleyCounter {
public:
    // The handler holds this counter's address, so the counter must stay in place and live for as
    // long as the subscribed weapon can fire.
    explicit VolleyCounter(Weapon& weapon)
    {
        weapon.OnShoot.Add([this](Weapon*) { ++Count; });
    }
    int Count = 0;
};

// Adds to the controls fixture a ready-armed player and access to the swipe control. Tests press
// the aim or move stick, or call OnAttack directly, then count volleys over the following frames,
// because a shot does not leave in the call that asks for it.
class ShootingControlTest : public Testing::ControlsFixture {
public:
    // Throws where a test would normally use a fatal assertion, since those work only in functions
    // that return nothing. The cast gives null both for a missing control and for one of another
    // kind.
    SwipeShootController& Swipe(Character& player)
    {
        auto* swipe = dynamic_cast<SwipeShootController*>(Shooting(player).GetShootControl());
        if (swipe == nullptr) {
            throw std::logic_error("no swipe control");
        }
        return *swipe;
    }
    // A player at the origin facing +z with a single-shot weapon.
    Character& ArmedPlayer(bool automatic = false)
    {
        Character& player = SpawnPlayer({0, 0, 0});
        WeaponSpec spec;
        // Enough rounds that the few shots of a single-shot test do not run into a reload.
        spec.Magazine = 20;
        weapon = &Equip(player, spec, automatic);
        Ready({&player});
        return player;
    }
    // Null until ArmedPlayer has run, then the weapon of its latest call. It belongs to the
    // player, so it must not be used after that player is destroyed.
    ProjectileWeapon* weapon = nullptr;
};

} // namespace

TEST_F(ShootingControlTest, ATapFiresAtOnceWithoutHoldingTheFacing)
{
    Character& player = ArmedPlayer();
    VolleyCounter volleys(*weapon);
    Script().Press(AimFinger, AimThumb);
    Frame();
    ReleaseStick(AimFinger);
    // Zero because a tap gives no direction to keep facing, unlike the release of a swipe.
    EXPECT_EQ(Shooting(player).CurrDelayForRotationAfterShot, 0.0f);
    Frame();
    EXPECT_GT(weapon->CurrentShotDelay, 0.0f); // the weapon fired the frame after the tap
    Frame(3);
    EXPECT_EQ(volleys.Count, 1);
}

TEST_F(ShootingControlTest, ASwipeFiresOnceOnReleaseAndHoldsTheFacingWhileWalking)
{
    Character& player = ArmedPlayer();
    VolleyCounter volleys(*weapon);
    // Walking towards +z and aiming towards +x keeps the two apart: a yaw of 90 means the aim
    // decides, 0 means the walk does.
    PressStick(MoveFinger, MoveThumb, {0, 1});
    PressStick(AimFinger, AimThumb, {1, 0});
    EXPECT_TRUE(Swipe(player).IsAiming());
    EXPECT_NEAR(Yaw(player), 90.0f, 0.5f); // the aim stick turns at once
    FramesFor(0.3f);
    // Holding the stick only aims a single-shot weapon; the shot waits for the release.
    EXPECT_EQ(volleys.Count, 0);
    ReleaseStick(AimFinger);
    const float hold = Shooting(player).DelayForRotationAfterShot;
    // Set when the finger lifted; this frame's count-down has begun.
    EXPECT_NEAR(Shooting(player).CurrDelayForRotationAfterShot, hold - FrameDelta, 1e-4f);
    // Together with the frame already counted down, this stops a little over 0.08 s before the
    // hold ends, so the facing must still be the shot's.
    FramesFor(hold - 0.1f);
    EXPECT_EQ(volleys.Count, 1);
    EXPECT_NEAR(Yaw(player), 90.0f, 0.5f); // still facing the shot while walking up
    // The hold runs out early in this stretch, which leaves about 0.3 s for the gradual turn back
    // to the walking direction.
    FramesFor(0.4f);
    EXPECT_NEAR(Yaw(player), 0.0f, 2.0f); // then it turns to where it walks
    EXPECT_EQ(volleys.Count, 1);
}

TEST_F(ShootingControlTest, SlidingBackIntoTheDeadZoneBeforeLiftingCancelsTheSwipe)
{
    Character& player = ArmedPlayer();
    VolleyCounter volleys(*weapon);
    PressStick(AimFinger, AimThumb, {0, 1});
    FramesFor(0.3f);
    // A deflection of 0.1 lies inside the dead zone. The release after it must count neither as a
    // swipe nor as a tap, hence no volley at all.
    SlideStick(AimFinger, AimThumb, {0.1f, 0});
    EXPECT_FALSE(Swipe(player).IsAiming());
    ReleaseStick(AimFinger);
    Frame(5);
    EXPECT_EQ(volleys.Count, 0);
    EXPECT_EQ(Shooting(player).CurrDelayForRotationAfterShot, 0.0f);
}

TEST_F(ShootingControlTest, AnAutomaticWeaponHeldOnTheSwipeStickFiresOnlyAtALockedTarget)
{
    struct Case {
        const char* Name;
        bool WithTarget;
        bool Fires;
    };
    for (const Case& row : {Case{"no target", false, false}, Case{"target along the stick", true, true}}) {
        SCOPED_TRACE(row.Name);
        Character& player = ArmedPlayer(true);
        Character* target = row.WithTarget ? &SpawnTarget({0, 0, 8}) : nullptr;
        VolleyCounter volleys(*weapon);
        PressStick(AimFinger, AimThumb, {0, 1});
        FramesFor(1.0f); // well past the stick's hold delay
        // Compares the two truth values, so firing without a target fails just as silence with one
        // does.
        EXPECT_EQ(volleys.Count > 0, row.Fires);
        ReleaseStick(AimFinger);
        Frame(5);
        // At least one, not exactly one, because the row with a target has already fired during
        // the hold.
        EXPECT_GE(volleys.Count, 1); // the release fires in any case
        // Player and target go before the next row, which spawns its own at the same places, and
        // the two frames let the destruction run through.
        GetRuntime().Destroy(*player.GetSceneObject());
        if (target != nullptr) {
            GetRuntime().Destroy(*target->GetSceneObject());
        }
        Frame(2);
    }
}

TEST_F(ShootingControlTest, EachWeaponChangeLeavesExactlyOneFiringHandlerOnTheStick)
{
    Character& player = ArmedPlayer();
    Engine::Joystick& stick = *Swipe(player).GetJoystick();
    // The order covers both switches and both repeats, so a handler that piles up, or one lost
    // when the kind stays the same, shows in the counts. It ends on a single-shot weapon for the
    // hold check below.
    for (const bool automatic : {true, false, false, true, true, false}) {
        WeaponSpec spec;
        Equip(player, spec, automatic);
        EXPECT_EQ(stick.OnHold.ListenerCount(), automatic ? 1 : 0);
        EXPECT_EQ(stick.OnTap.ListenerCount(), automatic ? 0 : 1);
    }
    // A single-shot weapon does not fire on a hold.
    Frame();
    // The counter goes on the weapon now in the hand; the one that ArmedPlayer stored was replaced
    // in the loop.
    VolleyCounter volleys(*Shooting(player).CurrentWeapon.Get());
    Script().Press(AimFinger, AimThumb);
    FramesFor(1.0f);
    EXPECT_EQ(volleys.Count, 0);
}

TEST_F(ShootingControlTest, AnAttackDuringReloadIsDroppedAndTheNextOneAfterItFires)
{
    Character& player = SpawnPlayer({0, 0, 0});
    WeaponSpec spec;
    // With a single round the first shot empties the magazine and starts the reload by itself.
    spec.Magazine = 1;
    spec.ReloadTime = 1.0f;
    ProjectileWeapon& gun = Equip(player, spec);
    Ready({&player});
    VolleyCounter volleys(gun);
    Shooting(player).OnAttack(true);
    Frame(4);
    ASSERT_EQ(volleys.Count, 1);
    EXPECT_TRUE(gun.IsReloading());
    Shooting(player).OnAttack(true);
    Frame(4);
    EXPECT_EQ(volleys.Count, 1);
    // The reload was already running four frames ago, so one more second is sure to outlast its
    // 1.0 s.
    FramesFor(1.0f);
    EXPECT_FALSE(gun.CantShoot());
    Shooting(player).OnAttack(true);
    Frame(4);
    // Exactly two: had the attack during the reload been queued instead of dropped, it would show
    // as a third volley.
    EXPECT_EQ(volleys.Count, 2);
}

TEST_F(ShootingControlTest, AKillEndsTheKillersReloadAtOnce)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Character& other = SpawnBot({5, 0, 0});
    WeaponSpec spec;
    spec.Magazine = 2;
    spec.ReloadTime = 3.0f;
    ProjectileWeapon& gun = Equip(player, spec);
    ProjectileWeapon& otherGun = Equip(other, spec);
    Frame();
    gun.SetCurrentBulletsInHolder(0); // an empty magazine reloads by itself
    // Both guns are emptied before the same frame and need 3 s, so neither reload can end on its
    // own before the checks.
    otherGun.SetCurrentBulletsInHolder(0);
    Frame();
    ASSERT_TRUE(gun.IsReloading());
    Character& victim = SpawnTarget({0, 0, 6});
    Frame();
    OwnedDamage lethal(1000);
    // The owner on the damage is what ties the kill to the player. No frame runs after the hit, so
    // the reload has to end within the damage call.
    lethal.SetOwner(player.GetSceneObject());
    victim.TakeDamage(lethal);
    EXPECT_FALSE(gun.IsReloading());
    EXPECT_TRUE(otherGun.IsReloading()); // only the killer's reload ends
}

TEST_F(ShootingControlTest, TheHammerReplacesTheDynamiteInTheLeftHand)
{
    StartTuning();
    Character& player = SpawnPlayer({0, 0, 0});
    ShootController& shooting = Shooting(player);
    ProjectileWeapon& gun = Equip(player, {});
    Frame();
    // The library's entries are handed in, and the weapon actually held is read back from
    // CurrentWeapon.
    auto* dynamite = GetRuntime().Templates().Get("Weapons/Dynamite").GetComponent<Weapon>();
    auto* hammer = GetRuntime().Templates().Get("Weapons/Hummer").GetComponent<Weapon>();
    shooting.SetCurrentWeapon(dynamite);
    Weapon* thrown = shooting.CurrentWeapon.Get();
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->Name, "Dynamite");
    EXPECT_EQ(thrown->GetTransform().GetParent(), player.GetTransform().Find("WeaponSlot"));
    EXPECT_EQ(thrown->GetOwner(), player.GetSceneObject());
    // The gun is switched off, not destroyed, which is what lets it come back later as the same
    // instance.
    EXPECT_FALSE(gun.GetSceneObject()->IsActiveSelf());
    Frame();

    shooting.SetCurrentWeapon(hammer);
    Weapon* held = shooting.CurrentWeapon.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Name, "Hummer");
    EXPECT_EQ(held->GetTransform().GetParent(), player.GetTransform().Find("WeaponSlotLeft"));
    // The replaced dynamite is only marked for destruction. It can still be read because no frame
    // has run since the change.
    EXPECT_TRUE(thrown->GetSceneObject()->IsPendingDestroy());
    // The dynamite has left the list and the hammer has taken its place behind the gun.
    ASSERT_EQ(shooting.Weapons.size(), 2u);
    EXPECT_EQ(shooting.Weapons[0].Get(), &gun);
    EXPECT_EQ(shooting.Weapons[1].Get(), held);

    // Back to the gun: the same instance, with its ammunition as it was.
    gun.SetCurrentBulletsInHolder(3);
    shooting.SetCurrentWeapon(&gun);
    EXPECT_EQ(shooting.CurrentWeapon.Get(), &gun);
    EXPECT_TRUE(gun.GetSceneObject()->IsActiveSelf());
    // The count was set while the gun was put away, so reading 3 back shows that drawing it left
    // the ammunition alone.
    EXPECT_EQ(gun.CurrentBulletsInHolder(), 3);
    EXPECT_EQ(shooting.Weapons.size(), 2u);
}

TEST_F(ShootingControlTest, ProjectilesOfAWeaponPutAwayStillDealTheirDamage)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Character& target = SpawnTarget({0, 0, 6});
    WeaponSpec spec;
    // An unusual amount, so the loss of health can be traced to this weapon's projectile.
    spec.Damage = 17;
    ProjectileWeapon& first = Equip(player, spec);
    Ready({&player});
    FireVolley(first);
    // The shot must be in the air before the weapon changes, or the test would prove nothing about
    // projectiles left behind.
    ASSERT_EQ(CountFlying(first), 1);
    Equip(player, {});
    FramesFor(0.5f);
    EXPECT_EQ(target.GetHealth(), target.GetMaxHealth() - 17);
}

TEST_F(ShootingControlTest, EnemiesAreTheOtherLivingVisibleCharactersInRange)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Character& near = SpawnTarget({0, 0, 4});
    Character& tie = SpawnTarget({4, 0, 0});
    Character& far = SpawnTarget({0, 0, 9});
    Frame();
    ShootController& shooting = Shooting(player);
    std::vector<Character*> everyone;
    shooting.Enemies(everyone);
    EXPECT_EQ(everyone.size(), 3u);
    EXPECT_EQ(shooting.FindNearestEnemy(0, 10), &near); // the earlier of two at the same distance
    EXPECT_EQ(shooting.FindNearestEnemy(5, 10), &far);
    EXPECT_EQ(shooting.FindNearestEnemy(0, 3.9f), nullptr);
    // Both ends of the range count: with 4 to 4 the two characters at exactly that distance are
    // found.
    EXPECT_EQ(shooting.GetEnemiesInRange(4, 4).size(), 2u);
    FixedDamage lethal(1000);
    near.TakeDamage(lethal);
    // Death takes a character out of the search at once, so the other one at distance 4 is now
    // nearest, and two remain within ten.
    EXPECT_EQ(shooting.FindNearestEnemy(0, 10), &tie);
    EXPECT_EQ(shooting.GetEnemiesInRange(0, 10).size(), 2u);
}

TEST_F(ShootingControlTest, TheInterceptCourseMeetsTheTarget)
{
    const PlayerShootCourse course;
    // Standing still at 10 with projectile speed 20: straight at it, length 20.
    const Vector3 still = course.CalculateInterceptCourse({0, 0, 10}, {}, {}, 20.0f);
    EXPECT_NEAR(still.x, 0.0f, 1e-5f);
    EXPECT_NEAR(still.z, 20.0f, 1e-4f);
    // Closer than 2: the plain offset.
    EXPECT_EQ(course.CalculateInterceptCourse({1, 0, 1}, {5, 0, 0}, {}, 20.0f), (Vector3{1, 0, 1}));
    // A target crossing at 4 units a second is met where it will be.
    struct Case {
        Vector3 Target;
        Vector3 Velocity;
        float Speed;
    };
    // The course has the projectile's speed as its length. In the first row its sideways part
    // matches the target's 4, leaving sqrt(400 - 16) = 19.6 forward, so they meet after 10 / 19.6
    // = 0.51 s at x = 2.04.
    for (const Case& row :
         {Case{{0, 0, 10}, {4, 0, 0}, 20}, Case{{6, 0, 8}, {-3, 0, 2}, 15}, Case{{-12, 0, 3}, {0, 0, -5}, 30}}) {
        const Vector3 aim = course.CalculateInterceptCourse(row.Target, row.Velocity, {}, row.Speed);
        EXPECT_NEAR(aim.Magnitude(), row.Speed, 1e-3f);
        // Seen from the target, the projectile closes in at the course minus the target's
        // velocity, straight along the line between them, so distance over that speed is the time
        // to the hit.
        const float time = row.Target.Magnitude() / (aim - row.Velocity).Magnitude();
        const Vector3 met = row.Target + row.Velocity * time;
        EXPECT_NEAR(Vector3::Distance(aim * time, met), 0.0f, 1e-3f);
    }
    // A target faster than the projectile: running away, no intercept ahead;
    // crossing, no real intercept at all (turning ignores such a course).
    EXPECT_EQ(course.CalculateInterceptCourse({0, 0, 10}, {0, 0, 30}, {}, 20.0f), Vector3::Zero());
    // Keeping level sideways would need 30 of the 20 available, which leaves the root of 400 -
    // 900, a negative number, and so a result that is not a number.
    EXPECT_FALSE(course.CalculateInterceptCourse({0, 0, 10}, {30, 0, 0}, {}, 20.0f).IsFinite());
}

TEST_F(ShootingControlTest, AThrowFliesToLandOnTheNearestEnemyNeverSlowerThanTwelve)
{
    Character& player = SpawnPlayer({0, 0, 0});
    WeaponSpec spec;
    spec.Name = "Lobber";
    spec.Throwing = true;
    spec.ShotAngle = 45.0f;
    spec.Gravity = {0, -20, 0};
    spec.Range = 10.0f;
    ProjectileWeapon& lobber = Equip(player, spec);
    Ready({&player});
    const float force = lobber.Force(); // sqrt(10 x 20) = 14.14
    ASSERT_NEAR(force, std::sqrt(200.0f), 1e-3f);
    const Engine::Transform& barrel = *lobber.GetBarrel();
    const float gravity = Development::Characters::ThrowMath::Gravity(lobber);
    // One distance for each branch: at 4 the bare landing speed is about sqrt(4 x 20) = 8.9, under
    // the floor; at 9 it is about 13.4, over it; 11 is beyond the range of 10, so the throw uses
    // full force.
    for (const float distance : {4.0f, 9.0f, 11.0f}) {
        SCOPED_TRACE(distance);
        Character& target = SpawnTarget({0, 0, distance});
        Frame();
        const float fromBarrel = Vector3::Distance(target.GetTransform().GetPosition(), barrel.GetPosition());
        // At 45 degrees a throw carries speed squared over gravity, so the speed for a distance is
        // the root of distance times gravity. It is measured from the barrel, not from the
        // player's feet.
        const float landing = std::sqrt(fromBarrel * gravity) + ShootController::ThrowSpeedMargin;
        const float expected = distance > spec.Range ? force : std::max(landing, ShootController::LowestThrowSpeed);
        // Cleared so that a force left from the round before cannot pass for this one's.
        lobber.SetCurrentForce(0.0f);
        Shooting(player).OnAttack(true);
        Frame(2); // the shot has left the hand; the shooter is under way
        ASSERT_TRUE(lobber.Shooter->IsShooting());
        // The weapon's own force is the upper limit, so the margin cannot push a throw near the
        // end of the range beyond it.
        EXPECT_NEAR(lobber.CurrentForce(), std::min(expected, force), 1e-3f);
        // Removed before the next, farther target appears, or this one would remain the nearest
        // enemy and be aimed at again.
        GetRuntime().Destroy(*target.GetSceneObject());
        FramesFor(1.0f);
    }
}
