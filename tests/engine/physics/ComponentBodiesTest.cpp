/*
 * These tests drive physics through scene objects: each test builds objects with the fixture's
 * helpers, runs frames, and reads the result from the transform, the component or a ray. Control
 * passes both ways, since a step moves the transform of a simulated body, while a transform, field
 * or setter changed by the test must reach the body by the next step. The numbers fit one step of
 * 0.02 s per frame, so 50 frames make one second. Later tests follow the lifetime of bodies and
 * colliders through switching off, entering ahead, destroying, reading from data and cloning.
 */
#include "engine/core/ObjectReader.h"
#include "engine/data/JsonReader.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Tests {
namespace {

using PhysicsBodies = PhysicsScene;

TEST_F(PhysicsBodies, BallFallsAndRestsAndItsTransformFollows)
{
    // The ground's surface lies at y = 0, so a resting ball's centre ends one radius above it,
    // here 0.25.
    Ground();
    SceneObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Frames(200);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsBodies, MovingTheTransformTeleportsTheBodyAndIsNotUndone)
{
    SceneObject& ball = Ball("Ball", {0.0f, 10.0f, 0.0f});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    Frames(2);
    // The next step has to take this position into the body before it writes body positions back.
    // In the other order the ball would return to about (0, 10, 0).
    ball.GetTransform().SetPosition({5.0f, 2.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vector3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(body.GetPosition(), Vector3(5.0f, 2.0f, 0.0f));
}

TEST_F(PhysicsBodies, ForcesOwnGravityAndKinematicThroughTheComponent)
{
    SceneObject& ball = Ball("Ball", {0.0f, 50.0f, 0.0f});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // With ordinary gravity off only this acceleration counts: 20 m/s² over 50 steps of 0.02 s
    // gives 20 m/s downward. The push along z is a plain change of velocity, so it must still read
    // 10 at the end.
    body.SetExtraGravity({0.0f, -20.0f, 0.0f});
    body.AddForce({0.0f, 0.0f, 10.0f}, ForceMode::VelocityChange);
    Frames(50);
    EXPECT_NEAR(body.GetVelocity().y, -20.0f, 0.01f);
    EXPECT_NEAR(body.GetVelocity().z, 10.0f, 1e-4f);

    body.SetIsKinematic(true);
    // The ball is moving at 20 m/s down and 10 m/s sideways when it turns kinematic. An exact
    // match after ten frames shows that none of that speed carries on.
    const Vector3 held = ball.GetTransform().GetPosition();
    Frames(10);
    EXPECT_EQ(ball.GetTransform().GetPosition(), held);
}

TEST_F(PhysicsBodies, EditorFieldsWrittenDirectlyApplyAtTheNextStep)
{
    SceneObject& ball = Ball("Ball", {0.0f, 50.0f, 0.0f});
    auto& body = *ball.GetComponent<Rigidbody>();
    // No setter is called here, so the step itself has to notice the changed field. Velocity must
    // be exactly zero, which rules out even one step of gravity before the field is read.
    body.UseGravity = false;
    Frames(10);
    EXPECT_EQ(body.GetVelocity(), Vector3::Zero());
    // Both fields change together, and kinematic wins: gravity is on again, yet the ball stays
    // exactly at its starting height.
    body.IsKinematic = true;
    body.UseGravity = true;
    Frames(10);
    EXPECT_EQ(ball.GetTransform().GetPosition(), Vector3(0.0f, 50.0f, 0.0f));
}

TEST_F(PhysicsBodies, RigidbodyAddedAfterItsColliderTakesIt)
{
    Ground();
    SceneObject& crate = Object("Crate", {0.0f, 2.0f, 0.0f});
    auto& collider = crate.AddComponent<BoxCollider>();
    // This frame lets the collider live without a body first, so the later Rigidbody has to take
    // over a collider that is already in use.
    Frames(1);
    EXPECT_EQ(collider.GetAttachedRigidbody(), nullptr);
    auto& body = crate.AddComponent<Rigidbody>();
    // Attachment is checked before another frame runs, so adding the component must do it at once.
    EXPECT_EQ(collider.GetAttachedRigidbody(), &body);
    Frames(100);
    EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.5f, 0.02f);
}

TEST_F(PhysicsBodies, CollidersOnChildObjectsMoveWithTheBody)
{
    Ground();
    SceneObject& cart = Object("Cart", {0.0f, 3.0f, 0.0f});
    // The only collider hangs 1 m below the cart's origin. Free rotation would let the cart topple
    // over its wheel, and the heights below would no longer hold.
    cart.AddComponent<Rigidbody>().SetFreezeRotation(true);
    SceneObject& wheel = GetRuntime().CreateObject("Wheel", &cart.GetTransform());
    wheel.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    wheel.AddComponent<SphereCollider>().Radius = 0.5f;
    Frames(150);
    // The wheel rests at its radius, 0.5, and the cart keeps the local offset of 1 above it, at
    // 1.5.
    EXPECT_NEAR(wheel.GetTransform().GetPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(cart.GetTransform().GetPosition().y, 1.5f, 0.02f);
}

TEST_F(PhysicsBodies, ScaleSizesTheShape)
{
    Ground();
    SceneObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f}, 0.5f);
    // Scale multiplies the radius: 0.5 * 2 = 1, so the ball comes to rest with its centre at y =
    // 1.
    ball.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    Frames(150);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 1.0f, 0.02f);
}

TEST_F(PhysicsBodies, MeshColliderGivenItsTrianglesLaterCatchesABall)
{
    SceneObject& floor = Object("Floor", {0.0f, 0.0f, 0.0f}, "Ground");
    auto& mesh = floor.AddComponent<MeshCollider>();
    SceneObject& ball = Ball("Ball", {0.0f, 2.0f, 0.0f});
    // One frame runs while the mesh collider has no triangles, so an empty mesh must be accepted
    // and filled in afterwards.
    Frames(1);
    // Two triangles form a 10 m square at y = 0, wound so that (b - a) x (c - a) points up. They
    // share the diagonal between vertices 1 and 2, which passes right under the ball.
    mesh.SetMesh({{-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
                 {0, 1, 2, 2, 1, 3});
    Frames(150);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.25f, 0.02f);
}

TEST_F(PhysicsBodies, BouncyMaterialByName)
{
    Ground();
    SceneObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    ball.GetComponent<SphereCollider>()->SetMaterial("Materials\\Bouncy");
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->GetMaterialValues().Bounciness, 1.0f);
    // Six seconds of bouncing come first, so a loss of energy at each bounce would add up before
    // the peak is measured.
    Frames(300);
    float highest = 0.0f;
    // The ball may be anywhere in its bounce now, so the highest point over two seconds is taken
    // instead of a single reading.
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        highest = std::max(highest, ball.GetTransform().GetPosition().y);
    }
    EXPECT_GT(highest, 2.0f);
}

TEST_F(PhysicsBodies, UnknownMaterialIsWarnedAndTheDefaultUsed)
{
    SceneObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    // An unknown name is no hard failure: the warning carries the name, and the collider ends up
    // with the values of a default material.
    ball.GetComponent<SphereCollider>()->SetMaterial("Materials\\Rubbery");
    EXPECT_TRUE(GetLog().Contains(LogLevel::Warning, "Materials\\Rubbery"));
    EXPECT_EQ(ball.GetComponent<SphereCollider>()->GetMaterialValues(), PhysicMaterial{});
}

TEST_F(PhysicsBodies, PooledObjectKeepsItsBodyAcrossDeactivation)
{
    SceneObject& shot = Ball("Shot", {0.0f, 1.0f, 0.0f}, 0.1f, "Projectile");
    auto& body = *shot.GetComponent<Rigidbody>();
    // Both handles are kept to show that switching off and on reuses the same body and collider
    // instead of making new ones.
    const BodyId before = body.GetPhysicsId();
    const ColliderId colliderBefore = shot.GetComponent<SphereCollider>()->GetPhysicsId();
    for (int cycle = 0; cycle < 3; ++cycle) {
        shot.SetActive(false);
        Frames(2);
        // The move happens while the object is off, so activation has to place the body at the new
        // spot. The changing z tells the cycles apart.
        shot.GetTransform().SetPosition({0.0f, 1.0f, static_cast<float>(cycle)});
        shot.SetActive(true);
        body.SetUseGravity(false);
        body.AddForce({10.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
        Frames(5);
        // 10 m/s for 5 steps of 0.02 s is 1 m. If speed survived deactivation, the second cycle
        // would fly at 20 m/s and reach 2 m.
        EXPECT_NEAR(shot.GetTransform().GetPosition().x, 1.0f, 1e-3f) << cycle;
        EXPECT_NEAR(shot.GetTransform().GetPosition().z, static_cast<float>(cycle), 1e-4f) << cycle;
    }
    EXPECT_EQ(body.GetPhysicsId(), before);
    EXPECT_EQ(shot.GetComponent<SphereCollider>()->GetPhysicsId(), colliderBefore);
}

// As a pool makes its shots ahead: in the world while switched off, where a
// ball falling through meets nothing and rays miss it, and then, switched on,
// flying with the same body and collider into a wall.
TEST_F(PhysicsBodies, AnObjectEnteredAheadMeetsNothingUntilSwitchedOn)
{
    SceneObject& wall = Box("Wall", {5.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 2.0f});
    wall.AddComponent<CallbackRecorder>();
    SceneObject& shot = Object("Shot", {0.0f, 1.0f, 0.0f});
    shot.SetActive(false);
    shot.AddComponent<SphereCollider>().Radius = 0.25f;
    auto& body = shot.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Collider and Rigidbody are added before this call, and both must have handles straight after
    // it, with no frame run and the object still off.
    Physics::EnterWorldAhead(shot);
    const BodyId bodyAhead = body.GetPhysicsId();
    const ColliderId colliderAhead = shot.GetComponent<SphereCollider>()->GetPhysicsId();
    ASSERT_FALSE(bodyAhead.IsNull());
    ASSERT_FALSE(colliderAhead.IsNull());
    EXPECT_TRUE(World().Server().IsKinematic(bodyAhead)) << "held still while switched off";

    SceneObject& falling = Ball("Falling", {0.0f, 3.0f, 0.0f});
    falling.AddComponent<CallbackRecorder>();
    Frames(60);
    EXPECT_LT(falling.GetTransform().GetPosition().y, 0.0f) << "fell through the switched-off shot";
    RaycastHit hit;
    // The ray runs along z from -3 to 3, straight through the shot's place at the origin, so a
    // miss means the shot is hidden from queries.
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, hit, 6.0f));

    shot.SetActive(true);
    // At 30 m/s the shot covers 0.6 m per step and could jump the 0.2 m thick wall, hence the
    // continuous mode.
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.AddForce({30.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Frames(20);
    // The falling ball has a recorder too, so any touch between it and the shot would add a line
    // here. The shot has none, which leaves the wall's line alone.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Wall:contact:Shot"}));
    EXPECT_LT(shot.GetTransform().GetPosition().x, 5.0f);
    EXPECT_EQ(body.GetPhysicsId(), bodyAhead);
    EXPECT_EQ(shot.GetComponent<SphereCollider>()->GetPhysicsId(), colliderAhead);
}

TEST_F(PhysicsBodies, DestroyingTheRigidbodyLeavesAStaticCollider)
{
    SceneObject& ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    Frames(10);
    GetRuntime().Destroy(*ball.GetComponent<Rigidbody>());
    Frames(1);
    // The position is read one frame after the Rigidbody goes, and from then on it must not change
    // at all.
    const Vector3 left = ball.GetTransform().GetPosition();
    Frames(20);
    EXPECT_EQ(ball.GetTransform().GetPosition(), left);
    RaycastHit hit;
    // The ray shows that the collider outlives its body: it is still hit and names the ball's
    // object, but reports no Rigidbody.
    ASSERT_TRUE(Physics::Raycast(left + Vector3(0.0f, 5.0f, 0.0f), Vector3::Down(), hit, 10.0f));
    EXPECT_EQ(hit.HitObject, &ball);
    EXPECT_EQ(hit.HitRigidbody, nullptr);
}

TEST_F(PhysicsBodies, ObjectsReadFromDataGetTheirPhysics)
{
    // The box is listed before the Rigidbody, so attachment must work in that order too. In the
    // raw string the doubled backslash reaches the JSON parser, which reads it as one.
    const DataValue data = ParseJson(R"({"name": "Crate", "position": [0, 4, 0], "layer": "Prop", "components": [
        {"type": "BoxCollider", "Size": [1, 1, 1], "Material": "Materials\\Bouncy"},
        {"type": "Rigidbody", "Mass": 3, "CollisionDetection": "ContinuousDynamic", "FreezeRotation": true},
        {"type": "CapsuleCollider", "IsTrigger": true, "Radius": 1, "Height": 3}]})",
                                     "crate.json");
    ObjectReader reader(GetRuntime(), GetRuntime().GetActiveScene(), "crate.json");
    SceneObject& crate = reader.ReadTree(data, nullptr);
    reader.Finish();
    // No frame follows, so bodies, colliders and attachments must exist once the objects are read,
    // finished and their creation hooks run.
    GetRuntime().RunCreationHooks(crate);
    auto& body = *crate.GetComponent<Rigidbody>();
    EXPECT_EQ(body.Mass, 3.0f);
    EXPECT_EQ(body.CollisionDetection, CollisionDetectionMode::ContinuousDynamic);
    EXPECT_TRUE(crate.GetComponent<CapsuleCollider>()->IsTrigger);
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->GetAttachedRigidbody(), &body);
    EXPECT_EQ(crate.GetComponent<BoxCollider>()->GetMaterialValues().Bounciness, 1.0f);
    EXPECT_EQ(World().Server().GetColliderLayer(crate.GetComponent<BoxCollider>()->GetPhysicsId()),
              LayerNames::Index("Prop"));
    // Data names components by text, so these types must be registered as well, even though this
    // JSON doesn't use them.
    EXPECT_NE(GetRuntime().Registry().Find("CharacterMotion"), nullptr);
    EXPECT_NE(GetRuntime().Registry().Find("MeshCollider"), nullptr);
    EXPECT_NE(GetRuntime().Registry().Find("SphereCollider"), nullptr);
}

TEST_F(PhysicsBodies, ClonesCopyTheEditorFieldsAndGetTheirOwnBodies)
{
    SceneObject& original = Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.3f);
    original.GetComponent<Rigidbody>()->ExtraGravity = {0.0f, -20.0f, 0.0f};
    SceneObject& clone = GetRuntime().Instantiate(original);
    EXPECT_EQ(clone.GetComponent<SphereCollider>()->Radius, 0.3f);
    EXPECT_EQ(clone.GetComponent<Rigidbody>()->ExtraGravity, Vector3(0.0f, -20.0f, 0.0f));
    // Two null handles would compare equal, so this also shows that at least one body exists
    // before any frame has run.
    EXPECT_NE(clone.GetComponent<Rigidbody>()->GetPhysicsId(), original.GetComponent<Rigidbody>()->GetPhysicsId());
}

} // namespace
} // namespace Engine::Tests
