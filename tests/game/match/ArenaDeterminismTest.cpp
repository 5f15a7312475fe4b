#include "engine/arena/ArenaScenes.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataRoot.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/MatchArena.h"

#include "tests/support/Digest.h"
#include "tests/support/SecondProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Development::Match::Tests {
namespace {

using namespace Engine;

using Testing::SecondProcess;

constexpr int Balls = 6;
constexpr int Walkers = 4;
// Balls fly like the game's pooled shots: level, from a spawn point, and
// taken back and fired again after a while, here every two seconds.
constexpr int StepsPerFlight = 100;
constexpr float FlightHeight = 1.0f;

Rigidbody& MakeBall(Runtime& runtime)
{
    SceneObject& ball = runtime.CreateObject("Ball");
    ball.SetLayer(LayerNames::Index("Projectile"));
    auto& collider = ball.AddComponent<SphereCollider>();
    collider.Radius = 0.15f;
    collider.SetMaterial("Materials\\Bouncy");
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.SetUseGravity(false);
    return body;
}

void Fire(Rigidbody& ball, const Vector3& from, Random& random)
{
    ball.GetTransform().SetPosition(from + Vector3{0.0f, FlightHeight, 0.0f});
    const float angle = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    const float speed = random.Range(20.0f, 40.0f);
    ball.SetVelocity({std::cos(angle) * speed, 0.0f, std::sin(angle) * speed});
    ball.SetAngularVelocity(Vector3::Zero());
}

SceneObject& PlaceWalker(Runtime& runtime, const Vector3& at)
{
    SceneObject& walker = runtime.CreateObject("Walker");
    walker.SetLayer(LayerNames::Index("Player"));
    walker.GetTransform().SetPosition(at);
    walker.AddComponent<CharacterMotion>();
    return walker;
}

// A match's worth of physics as the game starts it: a fresh runtime loads
// the arena scene, balls are fired from the first spawn points in directions
// drawn from `seed`, and capsules walk wide circles from the next ones into
// walls, props and bushes. Returns a digest of every moving body's position
// after each step.
uint64_t RunArena(const char* scene, uint64_t seed, int steps)
{
    Runtime runtime;
    PhysicsComponents::Install(runtime);
    SceneFiles scenes(runtime, DataRoot::Get() / "scenes");
    ArenaScenes::Install(scenes, runtime, MatchArenaFormat::Get());
    scenes.Install();
    runtime.LoadScene(scene);
    const std::vector<Vector3>& spawns = MatchArena::Of(runtime.GetActiveScene())->SpawnPoints();
    Random random(seed);
    std::vector<SceneObject*> moving;
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < Balls; ++i) {
        balls.push_back(&MakeBall(runtime));
        moving.push_back(balls.back()->GetSceneObject());
    }
    std::vector<CharacterMotion*> walkers;
    for (int i = 0; i < Walkers; ++i) {
        SceneObject& walker = PlaceWalker(runtime, spawns.at(static_cast<size_t>(Balls + i)));
        walkers.push_back(walker.GetComponent<CharacterMotion>());
        moving.push_back(&walker);
    }
    Testing::Digest digest;
    for (int step = 0; step < steps; ++step) {
        for (size_t i = 0; step % StepsPerFlight == 0 && i < balls.size(); ++i) {
            Fire(*balls[i], spawns[i], random);
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            const float phase = static_cast<float>(step) * 0.004f + static_cast<float>(i);
            walkers[i]->Move(Vector3{std::cos(phase), 0.0f, std::sin(phase)} * 0.12f);
        }
        runtime.Frame(FrameClock::FixedStep);
        for (const SceneObject* object : moving) {
            const Vector3 position = object->GetTransform().GetPosition();
            digest.Add(position.x);
            digest.Add(position.y);
            digest.Add(position.z);
        }
    }
    return digest.Value();
}

constexpr const char* Arena = "DM_Canyon";
constexpr uint64_t Seed = 20240611;
constexpr int Steps = 10000;
const char* const DigestFileVariable = "THICKET_ARENA_DIGEST_FILE";

TEST(ArenaDeterminism, AnotherSeedThrowsTheBallsElsewhere)
{
    EXPECT_NE(RunArena(Arena, Seed, 200), RunArena(Arena, Seed + 1, 200));
}

TEST(ArenaDeterminism, TheSameArenaInputsAndSeedGiveTheSamePositionsWithinARun)
{
    EXPECT_EQ(RunArena(Arena, Seed, Steps), RunArena(Arena, Seed, Steps));
}

// Run by the test below in a second process; does nothing on its own.
TEST(ArenaDeterminism, WritesDigestWhenAsked)
{
    if (!SecondProcess::IsAsked(DigestFileVariable)) {
        GTEST_SKIP() << "only run as the second process of AcrossTwoProcesses";
    }
    SecondProcess::WriteAnswer(DigestFileVariable, RunArena(Arena, Seed, Steps));
}

TEST(ArenaDeterminism, TheSameArenaInputsAndSeedGiveTheSamePositionsAcrossTwoProcesses)
{
    SecondProcess child("ArenaDeterminism.WritesDigestWhenAsked", DigestFileVariable);
    ASSERT_TRUE(child.Started());
    const uint64_t here = RunArena(Arena, Seed, Steps);
    EXPECT_EQ(child.Answer(), here);
}

} // namespace
} // namespace Development::Match::Tests
