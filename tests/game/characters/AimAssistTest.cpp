// The aim sources: the swipe control's lock-on assist with its cone, lock
// strength, lead and follow-up; the look-at-enemy source of the fire button
// and the bots with their sideways error; the turn on an event.
#include "tests/game/characters/ControlsFixture.h"

#include "game/characters/Character.h"
#include "game/characters/MockInputController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/PlayerShootCourse.h"
#include "game/characters/RotationControllers/AimError.h"
#include "game/characters/RotationControllers/LookAtEnemyRotation.h"
#include "game/characters/RotationControllers/MockRotation.h"
#include "game/characters/RotationControllers/TargetRotation.h"
#include "game/characters/RotationControllers/TurnOnEnemyRotation.h"
#include "game/characters/ShootController.h"
#include "game/weapons/ProjectileWeapon.h"

#include <cmath>
#include <stdexcept>

using Development::Characters::Character;
using Development::Characters::PlayerShootCourse;
using Development::Characters::RotationControllers::LookAtEnemyRotation;
using Development::Characters::RotationControllers::MockRotation;
using Development::Characters::RotationControllers::TargetRotation;
using Development::Characters::RotationControllers::TurnOnEnemyRotation;
using Development::Characters::RotationControllers::WithSidewaysError;
using Engine::Vector3;
using Testing::FixedDamage;

namespace {

constexpr float Deg = Engine::Mathf::Deg2Rad;

// A point `distance` away from the origin, `degrees` clockwise from +z.
Vector3 At(float degrees, float distance)
{
    // Sine goes to x and cosine to z because the angle is measured from +z: At(90, 6) is (6, 0,
    // 0), and a negative angle lies toward -x. Yaw() is compared with the same degrees below, so
    // both must keep this convention.
    return {distance * std::sin(degrees * Deg), 0.0f, distance * std::cos(degrees * Deg)};
}

// Each case builds its own scene through these helpers. AimUp holds the stick along +z, which is
// yaw 0, so a yaw away from 0 while aiming shows the assist at work and a return to 0 shows the
// stick in charge again.
class AimAssistTest : public Testing::ControlsFixture {
public:
    // The swipe player at the origin with a gun of range 12 and speed 24.
    Character& Player(const std::string& weaponName = "Big Boy")
    {
        Character& player = SpawnPlayer({0, 0, 0});
        WeaponSpec spec;
        spec.Name = weaponName;
        // Kept so that a case can read the gun's Force() for its expected lead. Another call to
        // Player() points it at the new gun.
        weapon = &Equip(player, spec);
        Ready({&player});
        return player;
    }
    static TargetRotation& Assist(Character& player)
    {
        // A gtest ASSERT cannot be used in a function that returns a value, so a player without
        // the component ends the case by an exception instead of a null dereference.
        auto* assist = player.GetComponent<TargetRotation>();
        if (assist == nullptr) {
            throw std::logic_error("no TargetRotation");
        }
        return *assist;
    }
    // Aims straight up the screen (+z) and keeps holding.
    void AimUp() { PressStick(AimFinger, AimThumb, {0, 1}); }

    Development::Weapons::ProjectileWeapon* weapon = nullptr;
};

} // namespace

TEST_F(AimAssistTest, TheConeLocksAtFifteenDegreesAndNotAtTwenty)
{
    struct Case {
        float Degrees;
        bool Locked;
    };
    // Both signs are tried so that the cone is held to be symmetric. The rows pin its edge only to
    // somewhere from 15 up to 20 degrees.
    for (const Case& row : {Case{0, true}, Case{15, true}, Case{-15, true}, Case{20, false}, Case{-20, false}}) {
        SCOPED_TRACE(row.Degrees);
        Character& player = Player();
        Character& target = SpawnTarget(At(row.Degrees, 8));
        Frame();
        AimUp();
        Frame();
        EXPECT_EQ(Assist(player).Enemy.Get(), row.Locked ? &target : nullptr);
        ReleaseStick(AimFinger);
        EXPECT_EQ(Assist(player).Enemy.Get(), nullptr); // the lock ends with the aiming
        // Both characters go before the next row spawns its own. A target left over from the 15
        // degree row would still be in the cone and could be locked in the 20 degree row, which
        // expects none.
        GetRuntime().Destroy(*player.GetSceneObject());
        GetRuntime().Destroy(*target.GetSceneObject());
        Frame();
    }
}

TEST_F(AimAssistTest, OutOfRangeOrDeadEnemiesAreNotLocked)
{
    Character& player = Player();
    // One unit beyond the range but in the very middle of the cone, so distance alone can rule it
    // out. The dead one at 5 degrees and 6 units is inside both limits, so only its death can.
    SpawnTarget(At(0, 13)); // range 12
    Character& dead = SpawnTarget(At(5, 6));
    Frame();
    FixedDamage lethal(1000);
    dead.TakeDamage(lethal);
    AimUp();
    Frame(3);
    EXPECT_EQ(Assist(player).Enemy.Get(), nullptr);
}

TEST_F(AimAssistTest, TheNearerOfTwoInTheConeIsLockedAndTheOtherTakesOverWhenItDies)
{
    Character& player = Player();
    // The nearer target is 12 degrees off the aim and the farther one only 5, so a choice by angle
    // would pick the other one and fail here.
    Character& nearer = SpawnTarget(At(12, 5));
    Character& farther = SpawnTarget(At(-5, 9));
    Frame();
    AimUp();
    Frame();
    EXPECT_EQ(Assist(player).Enemy.Get(), &nearer);
    FramesFor(0.5f);
    EXPECT_GT(Yaw(player), 0.5f); // the assist pulls toward the locked target
    FixedDamage lethal(1000);
    nearer.TakeDamage(lethal);
    Frame();
    EXPECT_EQ(Assist(player).Enemy.Get(), &farther);
    EXPECT_EQ(Assist(player).RotationTimer, 0.0f); // a new lock starts from nothing
}

// The chosen reading: the short follow-up is for a living target; a body is
// let go at once and the stick has the facing again.
TEST_F(AimAssistTest, ADeadTargetIsLetGoAtOnce)
{
    Character& player = Player();
    // At 14 degrees the target is inside the cone yet far enough to the side for the pull to show
    // in the yaw before it dies.
    Character& target = SpawnTarget(At(14, 6));
    Frame();
    AimUp();
    FramesFor(1.0f);
    ASSERT_EQ(Assist(player).Enemy.Get(), &target);
    ASSERT_GT(Yaw(player), 0.5f);
    FixedDamage lethal(1000);
    target.TakeDamage(lethal);
    Frame(2);
    EXPECT_EQ(Assist(player).Enemy.Get(), nullptr);
    // With the previous enemy empty as well, no follow-up is running. The living target in the
    // next case leaves Enemy empty but stays here for a moment.
    EXPECT_EQ(Assist(player).GetPreviousEnemy(), nullptr);
    EXPECT_NEAR(Yaw(player), 0.0f, 0.5f);
}

TEST_F(AimAssistTest, ALivingTargetThatLeavesTheRangeIsFollowedForATenthOfASecond)
{
    Character& player = Player();
    Character& target = SpawnTarget(At(10, 6));
    Frame();
    AimUp();
    FramesFor(0.5f);
    ASSERT_EQ(Assist(player).Enemy.Get(), &target);
    // This spot is outside both the range of 12 and the cone, so the lock cannot be renewed while
    // the follow-up runs.
    target.GetTransform().SetPosition(At(45, 20));
    Frame(3); // the lock checks the distance it measured a frame before
    EXPECT_EQ(Assist(player).Enemy.Get(), nullptr);
    EXPECT_EQ(Assist(player).GetPreviousEnemy(), &target);
    EXPECT_NEAR(Yaw(player), 45.0f, 1.0f); // turned at once toward where it went
    // Longer than the tenth of a second the follow-up lasts. The extra frame after the check lets
    // the facing return to the stick.
    FramesFor(0.15f);
    EXPECT_EQ(Assist(player).GetPreviousEnemy(), nullptr);
    Frame();
    EXPECT_NEAR(Yaw(player), 0.0f, 0.5f); // back on the stick
}

TEST_F(AimAssistTest, TheAssistTakesOverFromTheStickAfterAFifteenthOfASecondOfAimingExceptForColorado)
{
    struct Case {
        const char* Weapon;
        bool Assisted;
    };
    for (const Case& row : {Case{"Big Boy", true}, Case{"Colorado", false}}) {
        SCOPED_TRACE(row.Weapon);
        Character& player = Player(row.Weapon);
        Character& target = SpawnTarget(At(12, 8));
        Frame();
        AimUp();
        FramesFor(0.1f);
        EXPECT_NEAR(Yaw(player), 0.0f, 1e-3f); // the stick alone
        FramesFor(0.1f);
        // Asserted for both weapons: Colorado locks too, so its unchanged yaw below means that the
        // assist does not turn the player, not that it found nobody.
        ASSERT_EQ(Assist(player).Enemy.Get(), &target);
        FramesFor(0.3f);
        if (row.Assisted) {
            EXPECT_GT(Yaw(player), 0.2f);
        } else {
            EXPECT_NEAR(Yaw(player), 0.0f, 1e-3f);
        }
        GetRuntime().Destroy(*player.GetSceneObject());
        GetRuntime().Destroy(*target.GetSceneObject());
        ReleaseStick(AimFinger);
    }
}

TEST_F(AimAssistTest, TheLockLeadsAMovingTargetOnlyAfterTwoSeconds)
{
    Character& player = Player();
    // It crosses from x = -1 to about x = 1.1 in the 2.1 seconds of the case. At 8 units away that
    // stays within 8 degrees of the aim, so the lock is never lost and its timer runs on.
    Character& target = SpawnBot({-1, 0, 8});
    Mover(target).SetSpeed(1.0f);
    Frame();
    BotInput(target).MovingResultVector = {1, 0, 0};
    AimUp();
    TargetRotation& assist = Assist(player);
    FramesFor(1.8f);
    ASSERT_EQ(assist.Enemy.Get(), &target);
    const auto offsetNow = [&] { return target.GetTransform().GetPosition() - player.GetTransform().GetPosition(); };
    // Within the first two seconds: at the target where it is.
    Development::Characters::RotationControllers::Rotation answer = assist.GetRotationDirection();
    EXPECT_LT(Vector3::Angle(answer.Dir, offsetNow()), 1e-3f);
    // At this stage the lerp is the lock's own timer, so the pull grows the longer the target is
    // held.
    EXPECT_NEAR(answer.Lerp, assist.RotationTimer, 1e-6f);
    FramesFor(0.3f);
    answer = assist.GetRotationDirection();
    // Makes sure the lead stage has begun before the lead itself is compared.
    EXPECT_GT(assist.RotationTimer, TargetRotation::LeadAfter);
    // The expected lead comes from the same intercept calculation, fed with the current positions,
    // the target's velocity and the gun's force. Its height is dropped below because the facing is
    // flat.
    const Vector3 lead =
        PlayerShootCourse().CalculateInterceptCourse(target.GetTransform().GetPosition(), Mover(target).Velocity(),
                                                     player.GetTransform().GetPosition(), weapon->Force());
    EXPECT_LT(Vector3::Angle(answer.Dir, {lead.x, 0, lead.z}), 1e-3f);
    // A target crossing at speed 1 before a shot of speed 24 needs a lead of about 2.4 degrees,
    // well clear of this bound.
    EXPECT_GT(Vector3::Angle(answer.Dir, offsetNow()), 1.0f); // ahead of the target
}

TEST_F(AimAssistTest, BotsMissSidewaysByTheirAccuracyExceptUpClose)
{
    Character& bot = SpawnBot({0, 0, 0});
    WeaponSpec spec;
    spec.Force = 20.0f;
    Equip(bot, spec);
    Shooting(bot).Accuracy = 3.0f;
    struct Case {
        Vector3 Target;
        Vector3 Expected;
    };
    // The targets stand still, so beyond close range the course is the direction times the force
    // of 20, plus the accuracy of 3 on the side: (0, 0, 10) gives (0, 0, 20) and then (3, 0, 20).
    // The close row is not scaled to the force at all.
    const Case cases[] = {
        {{0, 0, 1.5f}, {0, 0, 1.5f}}, // close: the plain offset, no error
        {{0, 0, 10}, {3, 0, 20}},     // 3 units of speed to the side
        {{10, 0, 0}, {20, 0, 3}},     // a course along x still has a side
        {{0, 0, -10}, {3, 0, -20}},   // the side is the same world side
    };
    Ready({&bot});
    auto* aim = bot.GetComponent<LookAtEnemyRotation>();
    ASSERT_NE(aim, nullptr);
    for (const Case& row : cases) {
        Character& target = SpawnTarget(row.Target);
        Frame();
        const Vector3 course = aim->LeadToward(target);
        EXPECT_NEAR(course.x, row.Expected.x, 1e-3f);
        EXPECT_EQ(course.y, 0.0f);
        EXPECT_NEAR(course.z, row.Expected.z, 1e-3f);
        GetRuntime().Destroy(*target.GetSceneObject());
        Frame();
    }
    EXPECT_EQ(WithSidewaysError(Vector3::Zero(), 3.0f), Vector3::Zero()); // no offset without a course
}

TEST_F(AimAssistTest, ABotLooksDirectlyUntilItFiresAndThenLeadsWithItsError)
{
    Character& bot = SpawnBot({0, 0, 0});
    WeaponSpec spec;
    spec.Force = 20.0f;
    // Fifty rounds at 0.05 seconds each last 2.5 seconds, so the bot is still firing when the lead
    // is checked.
    spec.ShotDelay = 0.05f;
    spec.Magazine = 50;
    Equip(bot, spec);
    Shooting(bot).Accuracy = 3.0f;
    Character& target = SpawnTarget({6, 0, 8});
    Ready({&bot});
    auto* aim = bot.GetComponent<LookAtEnemyRotation>();
    FramesFor(1.0f);
    // The target at (6, 0, 8) is at about 36.9 degrees. Accuracy is already 3 here, so this also
    // shows that the error stays out until the bot fires.
    EXPECT_NEAR(Yaw(bot), std::atan2(6.0f, 8.0f) * Engine::Mathf::Rad2Deg, 0.5f);
    EXPECT_FLOAT_EQ(aim->GetRotationDirection().Lerp, LookAtEnemyRotation::BotLerp);
    Shooting(bot).OnAttack(true);
    Frame(2);
    ASSERT_TRUE(aim->IsLeading());
    EXPECT_FLOAT_EQ(aim->GetRotationDirection().Lerp, LookAtEnemyRotation::BotShootingLerp);
    // The offset is 10 long, so the course is (12, 0, 16) before the error is added.
    const Vector3 expected = WithSidewaysError(Vector3{6, 0, 8}.Normalized() * 20.0f, 3.0f);
    EXPECT_NEAR(Yaw(bot), std::atan2(expected.x, expected.z) * Engine::Mathf::Rad2Deg, 0.5f);
    (void)target;
}

TEST_F(AimAssistTest, TheFireButtonPlayerFacesAStillTargetExactly)
{
    // The other control canvas decides the aim source: this player gets LookAtEnemyRotation and no
    // TargetRotation.
    Character& player = SpawnPlayer({0, 0, 0}, "Characters/ControlCanvasButton");
    Equip(player, {});
    SpawnTarget(At(-70, 9));
    Ready({&player});
    FramesFor(1.0f);
    ASSERT_NE(player.GetComponent<LookAtEnemyRotation>(), nullptr);
    EXPECT_EQ(player.GetComponent<TargetRotation>(), nullptr);
    // The tolerance is ten times tighter than for the bot above, since neither a lead nor a
    // sideways error may show.
    EXPECT_NEAR(Yaw(player), -70.0f, 0.05f);
}

TEST_F(AimAssistTest, ATurnEventFacesTheNearestEnemyForASecond)
{
    Character& player = Player();
    // At 90 degrees the target is far outside the swipe cone, so the assist cannot be what finds
    // it.
    Character& target = SpawnTarget(At(90, 6));
    Frame();
    auto& turn = player.GetSceneObject()->AddComponent<TurnOnEnemyRotation>();
    Engine::Event<> first;
    Engine::Event<> second;
    // A listener of the test's own, so that the count of 2 is this one and the turn's, and the
    // count of 0 shows that both were removed.
    first.Add([] {});
    turn.SetEvent(&first);
    EXPECT_EQ(first.ListenerCount(), 2);
    turn.SetEvent(&second);
    EXPECT_EQ(first.ListenerCount(), 0); // the previous event loses all its listeners
    second.Raise();
    // No frame passes after the raise: the enemy is chosen inside the event call.
    EXPECT_EQ(turn.GetEnemy(), &target);
    const auto answer = turn.GetRotationDirection();
    EXPECT_LT(Vector3::Angle(answer.Dir, At(90, 1)), 1e-3f);
    EXPECT_EQ(answer.Lerp, 1.0f);
    FramesFor(1.05f);
    EXPECT_EQ(turn.GetEnemy(), nullptr);
    second.Raise();
    // The raise has just picked the enemy again, and setting a direction drops it at once, without
    // waiting for the second to pass.
    turn.SetRotationDirection(Vector3::Zero());
    EXPECT_EQ(turn.GetEnemy(), nullptr);
    turn.SetEvent(nullptr); // the events go before the component
}

TEST_F(AimAssistTest, SourcesWithoutADirectionToTakeRefuseOne)
{
    MockRotation mock;
    EXPECT_EQ(mock.GetRotationDirection().Dir, Vector3::Zero());
    EXPECT_EQ(mock.GetRotationDirection().Lerp, 1.0f);
    EXPECT_THROW(mock.SetRotationDirection({1, 0, 0}), std::logic_error);
    Character& bot = SpawnBot({0, 0, 0});
    // Even a zero vector is refused here, whereas TurnOnEnemyRotation accepts one and lets its
    // enemy go.
    EXPECT_THROW(bot.GetComponent<LookAtEnemyRotation>()->SetRotationDirection({}), std::logic_error);
}
