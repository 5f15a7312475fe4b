// Walking, turning, knock-back, the camera rig and the character's animation
// and effects, through real frames, physics and touches on the control canvas.
#include "tests/game/characters/ControlsFixture.h"

#include "engine/physics/CharacterMotion.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterAnimationController.h"
#include "game/characters/ImpactReceiver.h"
#include "game/characters/MockInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/shell/EventManager.h"
#include "game/tuning/CharacterMovementSpeedRepository.h"

#include <cmath>
#include <limits>
#include <string>

using Development::Characters::CameraFollow;
using Development::Characters::Character;
using Development::Characters::CharacterAnimationController;
using Development::Characters::ImpactReceiver;
using Development::Characters::PlayerController;
using Engine::Vector2;
using Engine::Vector3;
using Testing::FixedDamage;

namespace {

// Except for the smooth damp test, which needs no character, the tests spawn characters, drive
// them by touches or direct calls, advance with Frame or FramesFor and read transforms and
// components back. The stick helpers have taken effect by the time they return, so checks can
// follow a press or release with no frame between.
class MovementTest : public Testing::ControlsFixture {};

// Speed over the ground: the vertical part is cleared first, so falling or being lifted does not
// count as walking.
float Speed(Character& character)
{
    Vector3 velocity = Testing::ControlsFixture::Mover(character).Velocity();
    velocity.y = 0.0f;
    return velocity.Magnitude();
}

} // namespace

// The acceleration factor climbs by Acceleration times the frame time and scales CharacterSpeed,
// while letting go drops it to zero in one step with no ramp down.
TEST_F(MovementTest, ReleasingTheMoveStickStopsAtOnceAndFullSpeedTakesOneOverAcceleration)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Frame();
    PlayerController& mover = Mover(player);
    const float top = mover.CharacterSpeed;
    PressStick(MoveFinger, MoveThumb, {1, 0});
    // Starts at one because pressing the stick has already run a frame of acceleration. The limit
    // of 100 ends the loop if full speed is never reached.
    int framesToFull = 1;
    while (Speed(player) < top - 1e-4f && framesToFull < 100) {
        EXPECT_GT(Speed(player), 0.0f);
        Frame();
        ++framesToFull;
    }
    const float seconds = static_cast<float>(framesToFull) * FrameDelta;
    // Whole frames round the ramp up, never down. An Acceleration of 4 at 60 frames a second would
    // take 15 frames, 0.25 s; a value that does not divide evenly must still end less than one
    // frame late.
    EXPECT_GE(seconds, 1.0f / mover.Acceleration - 1e-4f);
    EXPECT_LT(seconds, 1.0f / mover.Acceleration + FrameDelta);
    // Camera-relative: the stick's right is the screen's right.
    EXPECT_GT(player.GetTransform().GetPosition().x, 0.0f);
    EXPECT_NEAR(player.GetTransform().GetPosition().z, 0.0f, 1e-4f);

    ReleaseStick(MoveFinger);
    EXPECT_EQ(Speed(player), 0.0f);
    EXPECT_EQ(mover.GetAccelerationFactor(), 0.0f);
    const Vector3 stopped = player.GetTransform().GetPosition();
    Frame(5);
    // The equality is exact on purpose: even a slight drift over the five frames counts as not
    // having stopped.
    EXPECT_EQ(player.GetTransform().GetPosition(), stopped);

    // Walking again starts from a standstill.
    PressStick(MoveFinger, MoveThumb, {0, 1});
    // One frame's worth of speed only. A factor kept from the earlier walk would show as a higher
    // speed.
    EXPECT_NEAR(Speed(player), top * mover.Acceleration * FrameDelta, 1e-3f);
}

// The stick gives only a direction. The half second has to outlast the acceleration ramp, or the
// speed would be low for a reason other than the small deflection.
TEST_F(MovementTest, StickDeflectionDoesNotScaleTheSpeed)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Frame();
    PressStick(MoveFinger, MoveThumb, {0.3f, 0});
    FramesFor(0.5f);
    EXPECT_NEAR(Speed(player), Mover(player).CharacterSpeed, 1e-3f);
}

TEST_F(MovementTest, TheRepositorySpeedIsCappedAtTheMaximum)
{
    struct Case {
        float Repository;
        float Expected;
    };
    // One value above the cap, one exactly on it and one below: 9 becomes 7, 7 stays and 4.5
    // passes through unchanged.
    for (const Case& row : {Case{9.0f, 7.0f}, Case{7.0f, 7.0f}, Case{4.5f, 4.5f}}) {
        SCOPED_TRACE(row.Repository);
        Engine::SceneObject& holder = GetRuntime().CreateObject("Speeds");
        auto& speeds = holder.AddComponent<Development::Characters::Repositories::CharacterMovementSpeedRepository>();
        speeds.DefaultMovementSpeed = row.Repository;
        // The repository has its value before the player spawns, because the speed is checked
        // after the player's very first frame.
        Character& player = SpawnPlayer({0, 0, 0});
        Frame();
        EXPECT_FLOAT_EQ(Mover(player).CharacterSpeed, row.Expected);
        EXPECT_FLOAT_EQ(Mover(player).GetMaxSpeed(), PlayerController::DefaultMaxSpeed);
        // The cap holds for a speed set directly as well, whatever the repository gave.
        Mover(player).SetSpeed(100.0f);
        EXPECT_FLOAT_EQ(Mover(player).CharacterSpeed, 7.0f);
        GetRuntime().Destroy(holder);
        GetRuntime().Destroy(*player.GetSceneObject());
        // Runs the destruction through, so the next round finds neither this repository nor this
        // player.
        Frame();
    }
}

TEST_F(MovementTest, ABotWalksWhereItsLogicPointsAndFacesTheWay)
{
    Character& bot = SpawnBot({0, 0, 0});
    Frame();
    BotInput(bot).MovingResultVector = {0, 0, -1};
    FramesFor(1.0f);
    EXPECT_LT(bot.GetTransform().GetPosition().z, -3.0f);
    // The sign is dropped because 180 and -180 degrees are the same heading and rounding may give
    // either.
    EXPECT_NEAR(std::fabs(Yaw(bot)), 180.0f, 1.0f);
    EXPECT_EQ(bot.GetTransform().GetPosition().y, 0.0f);
}

TEST_F(MovementTest, TurningBlendsByTheFrameTimeAndIgnoresZeroAndNotANumber)
{
    Character& target = SpawnTarget({0, 0, 0});
    Frame();
    PlayerController& mover = Mover(target);
    const float none = std::numeric_limits<float>::quiet_NaN();
    // A single not-a-number component blended into the rotation would spoil later turns too, so
    // these directions must leave the yaw as it was. The check also fails if the yaw itself is not
    // a number, as no comparison with one holds.
    for (const Vector3& ignored : {Vector3::Zero(), Vector3{none, 0, 1}, Vector3{1, 0, none}}) {
        mover.Rotate(ignored, 1.0f);
        EXPECT_NEAR(Yaw(target), 0.0f, 1e-4f);
    }
    // 60 frames a second, lerp 0.25: about 0.42 of the remaining turn per frame.
    const Engine::Quaternion before = target.GetTransform().GetRotation();
    // The blend amount is 100 x lerp x frame time, 100 x 0.25 / 60 = 0.417. Blending the
    // quaternions by that much of a quarter turn gives about 37 degrees, between the bounds below.
    mover.Rotate({1, 0, 0}, 0.25f);
    const Engine::Quaternion expected =
        Engine::Quaternion::Lerp(before, Engine::Quaternion::LookRotation({1, 0, 0}), FrameDelta * 25.0f);
    EXPECT_NEAR(Yaw(target), expected.EulerAngles().y, 1e-2f);
    EXPECT_GT(Yaw(target), 30.0f);
    EXPECT_LT(Yaw(target), 45.0f);
    // With lerp 1 the amount is 100 / 60 = 1.67, more than the whole way, so the turn has to
    // finish in this one call without swinging past.
    mover.Rotate({0, 0, -1}, 1.0f);
    EXPECT_NEAR(std::fabs(Yaw(target)), 180.0f, 1e-3f);
}

TEST_F(MovementTest, KnockBackIsTurnedUpwardAndFadesUntilItNoLongerMoves)
{
    Character& target = SpawnTarget({0, 0, 0});
    Frame();
    auto* receiver = target.GetComponent<ImpactReceiver>();
    ASSERT_NE(receiver, nullptr); // added at the character's first frame
    // The downward part of the direction is mirrored, (1, -1, 0) to (1, 1, 0), and the result is
    // scaled to force over mass. Equal x and y show that only the sign changed.
    receiver->AddImpact({1, -1, 0}, 6.0f);
    const Vector3 push = receiver->GetImpact();
    EXPECT_GT(push.y, 0.0f);
    EXPECT_NEAR(push.Magnitude(), 6.0f / ImpactReceiver::DefaultMass, 1e-4f);
    EXPECT_NEAR(push.x, push.y, 1e-5f);
    Frame();
    EXPECT_GT(target.GetTransform().GetPosition().x, 0.0f);
    int frames = 0;
    // Once the impact is down to StillImpact it must no longer move the character. The limit of
    // 600 frames keeps a push that never fades from hanging the test.
    while (receiver->GetImpact().Magnitude() > ImpactReceiver::StillImpact && frames < 600) {
        Frame();
        ++frames;
    }
    // One more frame lets the last movement take effect before the resting place is recorded,
    // since the comparison after it is exact.
    Frame();
    const Vector3 rest = target.GetTransform().GetPosition();
    Frame(10);
    EXPECT_EQ(target.GetTransform().GetPosition(), rest);
}

TEST_F(MovementTest, TheCameraRigFollowsTheCharacterWithoutOvershoot)
{
    Character& player = SpawnPlayer({5, 0, 5});
    // The rig is there as soon as the player has spawned, before any frame, and is found by the
    // name its clone carries.
    Engine::SceneObject* rig = GetRuntime().Find("CameraController(Clone)");
    ASSERT_NE(rig, nullptr);
    auto* follow = rig->GetComponent<CameraFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->GetTarget(), &player.GetTransform());
    EXPECT_EQ(Mover(player).GetCamera(), Engine::Camera::MainOf(GetRuntime()));
    Frame();
    const Vector3 offset = follow->GetOffset();
    EXPECT_EQ(rig->GetTransform().GetPosition(), player.GetTransform().GetPosition() + offset);

    PressStick(MoveFinger, MoveThumb, {1, 0});
    float lastLag = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frame();
        const float lag = player.GetTransform().GetPosition().x + offset.x - rig->GetTransform().GetPosition().x;
        EXPECT_GE(lag, 0.0f); // never ahead of the character
        // Only the last value is kept, as the lag settles at walking speed times the smoothing
        // time: 7 units a second with 0.2 s would trail by 1.4 units. The check after the loop
        // allows a fifth more.
        lastLag = lag;
    }
    // Steady walking: the rig trails by a constant amount.
    EXPECT_LT(lastLag, Mover(player).CharacterSpeed * follow->GetSmoothSpeed() * 1.2f);
    ReleaseStick(MoveFinger);
    FramesFor(3.0f);
    EXPECT_NEAR(rig->GetTransform().GetPosition().x, player.GetTransform().GetPosition().x + offset.x, 1e-2f);
}

TEST_F(MovementTest, TheSmoothDampIsCriticallyDamped)
{
    Vector3 velocity;
    Vector3 position;
    const Vector3 target{10, 0, 0};
    float previous = 0.0f;
    for (int i = 0; i < 120; ++i) {
        position = CameraFollow::SmoothDamp(position, target, velocity, 0.2f, FrameDelta);
        EXPECT_GE(position.x, previous);
        EXPECT_LE(position.x, target.x);
        previous = position.x;
    }
    // After 120 frames, 2 s, wt is 20, so next to nothing of the ten units is left.
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
    // Critically damped: (1 + wt) e^-wt of the way is left, w = 2 / 0.2; half
    // of it after 0.168 s.
    Vector3 half;
    // SmoothDamp carries its state in the velocity it is handed, so the second run has to begin at
    // rest like the first.
    velocity = {};
    int frames = 0;
    while (half.x < 5.0f) {
        half = CameraFollow::SmoothDamp(half, target, velocity, 0.2f, FrameDelta);
        ++frames;
    }
    // Whole frames can only come near 0.168 s: ten make 0.167 s and eleven 0.183 s, both within
    // the one frame allowed.
    EXPECT_NEAR(static_cast<float>(frames) * FrameDelta, 0.168f, FrameDelta);
}

TEST_F(MovementTest, TheAnimatorFollowsWalkingShotsAndTheWeaponFamily)
{
    Character& player = SpawnPlayer({0, 0, 0});
    Equip(player, {});
    Ready({&player});
    auto* animator = player.GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool(CharacterAnimationController::GreepFireId()));
    PressStick(MoveFinger, MoveThumb, {0, 1});
    EXPECT_EQ(animator->GetFloat(CharacterAnimationController::MoveId()), 1.0f);
    EXPECT_EQ(animator->GetFloat(CharacterAnimationController::VerticalId()), 1.0f);
    ReleaseStick(MoveFinger);
    EXPECT_EQ(animator->GetFloat(CharacterAnimationController::MoveId()), 0.0f);
    Shooting(player).OnAttack(true);
    // Read before another frame runs, so the attack call itself must set the trigger.
    EXPECT_TRUE(animator->IsTriggerSet(CharacterAnimationController::ShotId()));

    auto* animation = player.GetComponent<CharacterAnimationController>();
    struct Case {
        const char* Weapon;
        std::string Set;
    };
    // The set follows the weapon's name, and names may share one, as Rang and Ruken do. The
    // expected values come from the component's own fields, so only the choice is tested.
    for (const Case& row : {Case{"Wesson", animation->RevolverAC}, Case{"Quadzooka", animation->RocketLauncherAC},
                            Case{"Rang", animation->Rang}, Case{"Ruken", animation->Rang},
                            Case{"Dynamite", animation->Dynamite}, Case{"Hummer", animation->Hummer},
                            Case{"Typer", animation->MachineGunAC}, Case{"Big Boy", animation->MachineGunAC}}) {
        SCOPED_TRACE(row.Weapon);
        WeaponSpec spec;
        spec.Name = row.Weapon;
        Equip(player, spec);
        EXPECT_EQ(animator->GetOverrideSet(), row.Set);
    }
}

TEST_F(MovementTest, ADeathLeavesItsEffectAboveTheSpotForThreeSeconds)
{
    Character& target = SpawnTarget({2, 0, 3});
    Frame();
    FixedDamage lethal(1000);
    target.TakeDamage(lethal);
    Engine::SceneObject* effect = GetRuntime().Find("DeathEffect(Clone)");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().GetPosition(), (Vector3{2, 0.35f, 3}));
    EXPECT_NE(effect->GetComponent<Engine::ParticleEffect>(), nullptr);
    // Checks at 2.9 s and 3.1 s bracket the three seconds without depending on the exact frame.
    FramesFor(2.9f);
    EXPECT_NE(GetRuntime().Find("DeathEffect(Clone)"), nullptr);
    FramesFor(0.2f);
    EXPECT_EQ(GetRuntime().Find("DeathEffect(Clone)"), nullptr);
}

TEST_F(MovementTest, TheNextDeathShowsTheSameEffectWhereItFellMakingNothing)
{
    Character& target = SpawnTarget({2, 0, 3});
    Frame();
    FixedDamage lethal(1000);
    target.TakeDamage(lethal);
    Engine::SceneObject* first = GetRuntime().Find("DeathEffect(Clone)");
    ASSERT_NE(first, nullptr);
    FramesFor(1.0f);
    // Only a second has passed, so the next death comes while the first effect still has time to
    // run: it must be moved and its time started afresh.
    target.Respawn({-4, 0, 1});
    Frame();
    // Counted after the respawn has had its frame, so objects made by the respawn are not blamed
    // on the death.
    const int objects = GetRuntime().GetActiveScene().GetObjectCount();
    target.TakeDamage(lethal);
    EXPECT_EQ(GetRuntime().Find("DeathEffect(Clone)"), first);
    EXPECT_EQ(first->GetTransform().GetPosition(), (Vector3{-4, 0.35f, 1}));
    EXPECT_EQ(GetRuntime().GetActiveScene().GetObjectCount(), objects);
    // By the end of this wait more than 3.9 s have passed since the first death, so a timer still
    // running from then would have ended the effect.
    FramesFor(2.9f);
    EXPECT_TRUE(first->IsActiveInHierarchy()) << "three seconds from this death, not the first";
    FramesFor(0.2f);
    // The pointer is used after the time ran out, so the effect has to be switched off and kept,
    // not destroyed.
    EXPECT_FALSE(first->IsActiveInHierarchy());
}
