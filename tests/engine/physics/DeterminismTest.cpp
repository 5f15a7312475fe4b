/*
 * Runs one busy scene for a fixed number of steps and condenses positions, velocities and events
 * into a digest, so two runs can be compared by a single number. One test compares two runs inside
 * a process. Another starts this test program again to run only the digest-writing test, then
 * compares that answer with its own run. Nothing in the scene is random or read from a clock, so a
 * differing digest points to the simulation.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/support/Digest.h"
#include "tests/support/SecondProcess.h"

#include <gtest/gtest.h>

namespace Engine::Tests {
namespace {

using Testing::Digest;
using Testing::SecondProcess;

void AddVector(Digest& digest, const Vector3& v)
{
    digest.Add(v.x);
    digest.Add(v.y);
    digest.Add(v.z);
}

// A small arena: walls, a trigger, bouncing projectiles under continuous
// detection, falling boxes and two walking capsules.
uint64_t RunArena(int steps)
{
    PhysicsTestWorld world;
    world.Ground(40.0f);
    for (float side : {-10.0f, 10.0f}) {
        world.StaticBox({side, 1.0f, 0.0f}, {0.5f, 2.0f, 20.0f});
        world.StaticBox({0.0f, 1.0f, side}, {20.0f, 2.0f, 0.5f});
    }
    world.StaticBox({0.0f, 1.0f, 0.0f}, {3.0f, 2.0f, 3.0f}, true);
    std::vector<PhysicsTestWorld::Ball> balls;
    for (int i = 0; i < 30; ++i) {
        // Balls sit 0.7 rad apart on a circle of radius 5. Ball 9 is at 6.3 rad, just past a full
        // turn, so it starts about 0.08 m from ball 0 and overlaps it.
        const float angle = static_cast<float>(i) * 0.7f;
        auto ball = world.DynamicSphere({std::cos(angle) * 5.0f, 1.0f, std::sin(angle) * 5.0f}, 0.15f, BouncyMaterial(),
                                        0, CollisionDetectionMode::ContinuousDynamic);
        world.server.SetUseGravity(ball.Body, i % 2 == 0);
        // The push is at right angles to the radius: ball 0 at (5, 1, 0) leaves with (0, 2, -30).
        // That is 0.6 m a step along z, four times its radius.
        world.server.AddForce(ball.Body, {std::sin(angle) * 30.0f, 2.0f, -std::cos(angle) * 30.0f},
                              ForceMode::VelocityChange);
        balls.push_back(ball);
    }
    CharacterDesc desc;
    desc.Position = {-5.0f, 0.0f, -5.0f};
    const CharacterId walkerA = world.server.CreateCharacter(desc);
    desc.Position = {5.0f, 0.0f, 5.0f};
    const CharacterId walkerB = world.server.CreateCharacter(desc);

    Digest digest;
    for (int step = 0; step < steps; ++step) {
        // The walking direction turns 0.01 rad a step, a full circle in about 628 steps. Walker B
        // is a quarter turn ahead of A, and both cover 0.1 m a step.
        const float phase = static_cast<float>(step) * 0.01f;
        world.server.MoveCharacter(walkerA, {std::cos(phase) * 0.1f, 0.0f, std::sin(phase) * 0.1f}, FixedStep);
        world.server.MoveCharacter(walkerB, {-std::sin(phase) * 0.1f, 0.0f, std::cos(phase) * 0.1f}, FixedStep);
        world.Steps(1);
        for (const auto& ball : balls) {
            AddVector(digest, world.server.GetBodyPosition(ball.Body));
            AddVector(digest, world.server.GetVelocity(ball.Body));
        }
        AddVector(digest, world.server.GetCharacterPosition(walkerA));
        AddVector(digest, world.server.GetCharacterPosition(walkerB));
        for (const ContactEvent& contact : world.server.GetContactEvents()) {
            digest.Add(contact.A.Key());
            digest.Add(contact.B.Key());
            AddVector(digest, contact.Points[0].Point);
        }
        for (const TriggerEvent& trigger : world.server.GetTriggerEvents()) {
            digest.Add(trigger.B.Key());
            digest.Add(trigger.Phase);
        }
        // Events stay until cleared, so without this each step would add the earlier ones again.
        world.server.ClearEvents();
    }
    return digest.Value();
}

// At 0.02 s a step this is 200 s of simulated time.
constexpr int DeterminismSteps = 10000;
const char* const DigestFileVariable = "THICKET_PHYSICS_DIGEST_FILE";

TEST(PhysicsDeterminism, SameInputsGiveTheSameResultsWithinARun)
{
    EXPECT_EQ(RunArena(DeterminismSteps), RunArena(DeterminismSteps));
}

// Run by the test below in a second process; does nothing on its own.
TEST(PhysicsDeterminism, WritesDigestWhenAsked)
{
    // In an ordinary run the variable isn't set for this test, so the long simulation is skipped.
    if (!SecondProcess::IsAsked(DigestFileVariable)) {
        GTEST_SKIP() << "only run as the second process of AcrossTwoProcesses";
    }
    SecondProcess::WriteAnswer(DigestFileVariable, RunArena(DeterminismSteps));
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameResultsAcrossTwoProcesses)
{
    // The text must match the suite and test name above; renaming that test means changing it here
    // too.
    SecondProcess child("PhysicsDeterminism.WritesDigestWhenAsked", DigestFileVariable);
    ASSERT_TRUE(child.Started());
    const uint64_t here = RunArena(DeterminismSteps);
    EXPECT_EQ(child.Answer(), here);
}

} // namespace
} // namespace Engine::Tests
