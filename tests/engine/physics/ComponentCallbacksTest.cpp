/*
 * These tests check which callbacks a scene object receives and what queries report. Recorder
 * components write lines such as "Wall:contact:Ball" into a journal shared by the scene, and the
 * tests compare it whole, so a missing, doubled or reordered callback fails. Contacts come first,
 * then entering and leaving triggers in various ways, then character movement, and last the rays,
 * sweeps and overlaps. Changes to layers, triggers and transforms are made between frames, and the
 * tests pin down when each takes effect.
 */
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Tests {
namespace {

using Lines = std::vector<std::string>;
using PhysicsCallbacks = PhysicsScene;

TEST_F(PhysicsCallbacks, ContactReachesBothObjectsWithTheirOwnNormals)
{
    SceneObject& wall = Box("Wall", {5.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 2.0f});
    auto& wallRecorder = wall.AddComponent<CallbackRecorder>();
    SceneObject& ball = Ball("Ball", {0.0f, 1.0f, 0.0f});
    auto& ballRecorder = ball.AddComponent<CallbackRecorder>();
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.AddForce({30.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // The ball has 4.65 m to go, from x = 0 to the wall's face at 4.9 less its radius of 0.25. At
    // 0.6 m per step it arrives in the eighth of these frames.
    Frames(20);

    EXPECT_EQ(Journal(), (Lines{"Wall:contact:Ball", "Ball:contact:Wall"}));
    ASSERT_EQ(ballRecorder.Contacts.size(), 1u);
    const Contact& seenByBall = ballRecorder.Contacts.front();
    // Each side gets its own view: the normal points toward the receiver, and the relative
    // velocity is the receiver's own minus the other's. The ball sees 30 - 0 = 30 and the wall 0 -
    // 30 = -30, both from before the bounce.
    EXPECT_NEAR(seenByBall.FirstPoint().Normal.x, -1.0f, 1e-3f) << "from the wall toward the ball";
    EXPECT_NEAR(seenByBall.FirstPoint().OnOther.x, 4.9f, 1e-3f) << "on the wall's face";
    EXPECT_NEAR(seenByBall.RelativeVelocity.x, 30.0f, 1e-3f);
    // The wall has a collider but no Rigidbody, so there is none to report.
    EXPECT_EQ(seenByBall.OtherRigidbody, nullptr);
    const Contact& seenByWall = wallRecorder.Contacts.front();
    EXPECT_NEAR(seenByWall.FirstPoint().Normal.x, 1.0f, 1e-3f);
    EXPECT_EQ(seenByWall.OtherRigidbody, &body);
    EXPECT_NEAR(seenByWall.RelativeVelocity.x, -30.0f, 1e-3f);
}

TEST_F(PhysicsCallbacks, RigidbodyObjectHearsContactsOfItsChildColliders)
{
    Ground();
    SceneObject& cart = Object("Cart", {0.0f, 2.0f, 0.0f});
    cart.AddComponent<Rigidbody>().SetFreezeRotation(true);
    cart.AddComponent<CallbackRecorder>();
    SceneObject& wheel = GetRuntime().CreateObject("Wheel", &cart.GetTransform());
    wheel.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    wheel.AddComponent<SphereCollider>();
    wheel.AddComponent<CallbackRecorder>();
    Frames(100);
    // The object holding the collider hears the contact first, then the object holding the
    // Rigidbody. Each hears it once, though the wheel goes on resting on the ground.
    EXPECT_EQ(Journal(), (Lines{"Wheel:contact:Ground", "Cart:contact:Ground"}));
}

TEST_F(PhysicsCallbacks, WalkingThroughATriggerEntersAndLeavesOnce)
{
    // The trigger spans x = 2.5 to 3.5. With the walker's radius of 0.5 the overlap lasts from
    // about x = 2 to x = 4, and 60 moves of 0.1 end at 6, well clear of it.
    SceneObject& pickup = Box("Pickup", {3.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, true, "Pickup");
    pickup.AddComponent<CallbackRecorder>();
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    walker.AddComponent<CallbackRecorder>();
    auto& motion = *walker.GetComponent<CharacterMotion>();
    for (int frame = 0; frame < 60; ++frame) {
        motion.Move({0.1f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(Journal(),
              (Lines{"Pickup:enter:Walker", "Walker:enter:Pickup", "Pickup:exit:Walker", "Walker:exit:Pickup"}));
}

// One way for the walker to stop overlapping without walking out. Leave is a plain function
// pointer, so the lambdas given for it can't capture anything and get the runtime and walker as
// arguments.
struct LeavingCase {
    const char* Name;
    void (*Leave)(Runtime&, SceneObject& walker);
};

// Joins the scene fixture with a test parameter, so every case starts in a fresh scene.
class PhysicsLeavingTrigger : public PhysicsScene, public testing::WithParamInterface<LeavingCase> {};

TEST_P(PhysicsLeavingTrigger, LeavingWhileInsideDeliversTheExitOnce)
{
    SceneObject& zone = Box("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true, "Bush");
    zone.AddComponent<CallbackRecorder>();
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    walker.AddComponent<CallbackRecorder>();
    Frames(2);
    // Both enter lines must be there before the walker leaves, otherwise an exit would have
    // nothing to end.
    ASSERT_EQ(Journal().size(), 2u);

    // One case destroys the walker, so the reference isn't used after this call and only the
    // journal is read.
    GetParam().Leave(GetRuntime(), walker);
    Frames(5);
    // The walker is told of its own exit as well, even when it has just been switched off or
    // destroyed.
    const Lines expected{"Zone:enter:Walker", "Walker:enter:Zone", "Zone:exit:Walker", "Walker:exit:Zone"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Zone:exit:Walker"), 1);
}

// The last argument turns each case name into a test name suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLeavingTrigger,
                         testing::Values(LeavingCase{"Deactivated",
                                                     [](Runtime&, SceneObject& w) { w.SetActive(false); }},
                                         LeavingCase{"Destroyed", [](Runtime& r, SceneObject& w) { r.Destroy(w); }},
                                         LeavingCase{"ColliderDisabled",
                                                     [](Runtime&, SceneObject& w) {
                                                         // Only the component is disabled here; the object
                                                         // itself stays active.
                                                         w.GetComponent<CharacterMotion>()->SetEnabled(false);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsCallbacks, ReactivatedInsideEntersAgain)
{
    Box("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true, "Bush").AddComponent<CallbackRecorder>();
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    Frames(2);
    // The walker never moves in this test, so both the exit and the second enter come from its
    // being switched off and on.
    walker.SetActive(false);
    Frames(2);
    walker.SetActive(true);
    Frames(2);
    EXPECT_EQ(Journal(), (Lines{"Zone:enter:Walker", "Zone:exit:Walker", "Zone:enter:Walker"}));
}

TEST_F(PhysicsCallbacks, ObjectLayerChangeTakesEffectAtTheNextStep)
{
    Box("Zone", {0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, true, "Pickup").AddComponent<CallbackRecorder>();
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    Frames(2);
    walker.SetLayer(LayerNames::Index("Projectile"));
    // Setting the layer alone delivers nothing: the journal still holds just the enter. The step
    // after it finds that the pair no longer interacts and sends the exit.
    EXPECT_EQ(Journal().size(), 1u);
    Frames(1);
    EXPECT_EQ(Journal(), (Lines{"Zone:enter:Walker", "Zone:exit:Walker"}));
}

TEST_F(PhysicsCallbacks, TurningAColliderIntoATriggerAtItsFirstFrame)
{
    // As a spinning sword or a pickup does: solid in data, a trigger once running.
    SceneObject& sword = Box("Sword", {0.0f, 1.0f, 0.0f}, {0.2f, 0.2f, 1.5f});
    sword.AddComponent<Rigidbody>().SetIsKinematic(true);
    sword.AddComponent<CallbackRecorder>();
    sword.GetComponent<BoxCollider>()->SetIsTrigger(true);
    // The sword reaches z = 0.75, half of its 1.5 length, and the walker's near side is at 1.2 -
    // 0.5 = 0.7, so they overlap by 0.05 m.
    Walker("Walker", {0.0f, 0.0f, 1.2f});
    Frames(2);
    EXPECT_EQ(Journal(), (Lines{"Sword:enter:Walker"}));
}

TEST_F(PhysicsCallbacks, IgnoredOwnerIsPassedThroughAndAnotherIsHit)
{
    SceneObject& owner = Walker("Owner", {0.0f, 0.0f, 0.0f});
    SceneObject& target = Walker("Target", {6.0f, 0.0f, 0.0f});
    target.AddComponent<CallbackRecorder>();
    SceneObject& shot = Ball("Shot", {0.0f, 1.0f, 0.0f}, 0.1f, "Projectile");
    shot.AddComponent<CallbackRecorder>();
    auto& body = *shot.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    // The shot starts inside its owner, so the pair must be ignored before the first frame, or
    // that step could already report a contact with the owner.
    Physics::IgnoreCollision(*shot.GetComponent<SphereCollider>(), *owner.GetComponent<CharacterMotion>());
    body.AddForce({30.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Frames(20);
    EXPECT_EQ(Journal(), (Lines{"Target:contact:Shot", "Shot:contact:Target"}));
}

TEST_F(PhysicsCallbacks, DeactivatingInAContactCallbackIsSafe)
{
    // A projectile that ends on its first hit, as the game's do.
    class EndOnHit : public ComponentOf<EndOnHit> {
    protected:
        // This runs while contacts are being delivered, so the object's body and collider are
        // switched off in the middle of that work.
        void OnContact(const Contact&) override { GetSceneObject()->SetActive(false); }
    };
    Box("Wall", {3.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 2.0f}).AddComponent<CallbackRecorder>();
    SceneObject& shot = Ball("Shot", {0.0f, 1.0f, 0.0f}, 0.1f, "Projectile");
    shot.AddComponent<EndOnHit>();
    shot.AddComponent<CallbackRecorder>();
    shot.GetComponent<Rigidbody>()->SetUseGravity(false);
    shot.GetComponent<Rigidbody>()->AddForce({20.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Frames(20);
    EXPECT_FALSE(shot.IsActiveSelf());
    // The shot carries two components that listen for contacts. The recorder must still hear the
    // hit although EndOnHit switches the object off during the same delivery.
    EXPECT_EQ(Journal(), (Lines{"Wall:contact:Shot", "Shot:contact:Wall"}));
}

TEST_F(PhysicsCallbacks, CharacterSlidesAlongAWallAndReportsTheBump)
{
    Ground();
    Box("Wall", {3.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 40.0f});
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    auto& recorder = walker.AddComponent<CallbackRecorder>();
    auto& motion = *walker.GetComponent<CharacterMotion>();
    // A diagonal step of length 0.1 moves about 0.071 along each axis. The wall blocks x after
    // some 36 steps, while z can go on to about 4.2.
    const Vector3 step = Vector3(1.0f, 0.0f, 1.0f).Normalized() * 0.1f;
    for (int frame = 0; frame < 60; ++frame) {
        motion.Move(step);
        Frames(1);
    }
    const Vector3 position = walker.GetTransform().GetPosition();
    // The wall's face is at x = 3, and the walker's radius of 0.5 stops its centre at 2.5.
    EXPECT_NEAR(position.x, 2.5f, 0.02f);
    EXPECT_GT(position.z, 3.0f);
    // Height is compared exactly, so sliding must neither lift the walker nor push it into the
    // ground.
    EXPECT_EQ(position.y, 0.0f);
    ASSERT_FALSE(recorder.Bumps.empty());
    // The first line is the wall, which shows that walking over the ground isn't reported as a
    // bump.
    EXPECT_EQ(Journal().front(), "Walker:bump:Wall");
    EXPECT_NEAR(recorder.Bumps.front().Normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(recorder.Bumps.front().Motion, &motion);
}

TEST_F(PhysicsCallbacks, CharacterDoesNotPassAnotherAndFollowsItsTransform)
{
    Ground();
    Walker("Other", {3.0f, 0.0f, 0.0f});
    SceneObject& walker = Walker("Walker", {0.0f, 0.0f, 0.0f});
    auto& motion = *walker.GetComponent<CharacterMotion>();
    for (int frame = 0; frame < 60; ++frame) {
        motion.Move({0.1f, 0.0f, 0.0f});
        Frames(1);
    }
    // Two characters of radius 0.5 keep their centres 1 m apart, so the walker stops at 3 - 1 = 2.
    EXPECT_NEAR(walker.GetTransform().GetPosition().x, 2.0f, 0.02f);

    walker.GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    // No frame runs between placing the transform and this move, so Move itself must start from
    // the new position: -5 + 0.1 = -4.9.
    motion.Move({0.1f, 0.0f, 0.0f});
    EXPECT_NEAR(walker.GetTransform().GetPosition().x, -4.9f, 1e-4f) << "moved from where the transform was put";
    // Velocity is the distance moved divided by the fixed step: 0.1 / 0.02 = 5 m/s.
    EXPECT_NEAR(motion.GetVelocity().x, 0.1f / FrameClock::FixedStep, 1e-2f);
}

TEST_F(PhysicsCallbacks, QueriesReportComponents)
{
    Ground();
    SceneObject& ball = Ball("Ball", {5.0f, 1.0f, 0.0f}, 0.5f);
    ball.GetComponent<Rigidbody>()->SetIsKinematic(true);
    Box("Zone", {2.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 2.0f}, true, "Bush");
    // One frame brings the new colliders into the world before the queries; being kinematic, the
    // ball stays in place.
    Frames(1);

    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Right(), hit, 20.0f, Physics::AllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.HitObject, &ball);
    EXPECT_EQ(hit.HitRigidbody, ball.GetComponent<Rigidbody>());
    // The ball's near side is at 5 - 0.5 = 4.5. The zone stands in front of it but is a trigger,
    // which this query ignores.
    EXPECT_NEAR(hit.Distance, 4.5f, 1e-3f);
    // Without that argument triggers count, so the nearer zone is reported instead.
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Right(), hit));
    EXPECT_EQ(hit.HitObject->GetName(), "Zone");
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Right(), 20.0f, LayerNames::Mask({"Player"})));

    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll({0.0f, 1.0f, 0.0f}, Vector3::Right(), hits, 20.0f), 2);
    std::vector<Collider*> found;
    // The sphere reaches down to y = 1, which cuts into the ball (top at 1.5) but stays above the
    // ground and far from the zone.
    EXPECT_EQ(Physics::OverlapSphere({5.0f, 2.0f, 0.0f}, 1.0f, found), 1);
    EXPECT_EQ(found.front(), ball.GetComponent<SphereCollider>());
    ASSERT_TRUE(Physics::SphereCast({0.0f, 1.0f, 0.0f}, 0.2f, Vector3::Right(), hit, 20.0f, Physics::AllLayers,
                                    QueryTriggers::Ignore));
    EXPECT_EQ(hit.HitObject, &ball);
}

TEST_F(PhysicsCallbacks, MovesSinceTheLastStepAreSeenAfterSyncTransforms)
{
    SceneObject& box = Box("Box", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    Frames(1);
    box.GetTransform().SetPosition({0.0f, 1.0f, 10.0f});
    // Queries read the world as of the last step, so the box is still found at z = 0 and this ray
    // misses. SyncTransforms brings in the new position without running a step.
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 8.0f}, Vector3::Forward(), 5.0f));
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({0.0f, 1.0f, 8.0f}, Vector3::Forward(), 5.0f));
}

} // namespace
} // namespace Engine::Tests
