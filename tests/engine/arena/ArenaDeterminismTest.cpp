/*
 * Checks that arena physics repeats exactly, by running a scene with bouncing balls and walking
 * capsules and folding their positions into one hash. The same seed is compared within one process
 * and then against a second process, which is this same executable started again with a filter for
 * a single test. The two processes share a temporary file: its path travels in an environment
 * variable, the child writes its hash there, and the parent reads it after the child has exited. A
 * run with another seed shows that the hash does react to the motion.
 */
#include "engine/arena/ArenaMap.h"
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

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable. It is read below to hand the child a
// copy of the parent's environment.
extern char** environ;

namespace Engine::Tests {
namespace {

// FNV-1a over the raw bytes of the positions.
class Digest {
public:
    // Hashes the bit patterns, not rounded values, so a difference in the last bit of one
    // coordinate changes the result. The order of calls counts too, so callers must add bodies in
    // a fixed order.
    void Add(const Vector3& v)
    {
        for (float value : {v.x, v.y, v.z}) {
            unsigned char bytes[sizeof(float)];
            std::memcpy(bytes, &value, sizeof(float));
            for (unsigned char byte : bytes) {
                // The product wraps modulo 2^64, which is well defined for unsigned integers.
                hash = (hash ^ byte) * 1099511628211ull;
            }
        }
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 14695981039346656037ull;
};

constexpr int Balls = 6;
constexpr int Walkers = 4;
// Balls fly like the game's pooled shots: level, from a spawn point, and
// taken back and fired again after a while, here every two seconds.
constexpr int StepsPerFlight = 100;
constexpr float FlightHeight = 1.0f;

// Leaves the ball without a position or velocity; Fire sets both at step 0, before the first frame
// runs.
Rigidbody& MakeBall(Runtime& runtime)
{
    SceneObject& ball = runtime.CreateObject("Ball");
    ball.SetLayer(LayerNames::Index("Projectile"));
    auto& collider = ball.AddComponent<SphereCollider>();
    collider.Radius = 0.15f;
    collider.SetMaterial("Materials\\Bouncy");
    auto& body = ball.AddComponent<Rigidbody>();
    // A hundred steps are two seconds, so a step is 0.02 s and a ball at speed 40 covers 0.8 in
    // it, more than twice its diameter of 0.3. Testing for contact just at the end of a step could
    // let it skip past thin obstacles.
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.SetUseGravity(false);
    return body;
}

void Fire(Rigidbody& ball, const Vector3& from, Random& random)
{
    ball.GetTransform().SetPosition(from + Vector3{0.0f, FlightHeight, 0.0f});
    // The angle is drawn before the speed. Swapping the draws, or adding one, changes the later
    // shots for the same seed.
    const float angle = random.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    const float speed = random.Range(20.0f, 40.0f);
    ball.SetVelocity({std::cos(angle) * speed, 0.0f, std::sin(angle) * speed});
    // The ball is reused, so spin left from its last flight has to be cleared.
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
    ArenaScenes::Install(scenes, runtime);
    scenes.Install();
    runtime.LoadScene(scene);
    const std::vector<Vector3>& spawns = ArenaMap::LayoutOf(runtime.GetActiveScene())->SpawnPoints;
    Random random(seed);
    std::vector<SceneObject*> moving;
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < Balls; ++i) {
        balls.push_back(&MakeBall(runtime));
        moving.push_back(balls.back()->GetSceneObject());
    }
    std::vector<CharacterMotion*> walkers;
    for (int i = 0; i < Walkers; ++i) {
        // Balls use spawn points 0 to 5 and walkers 6 to 9, so the scene needs at least ten. The
        // checked at() throws if there are fewer, before the unchecked spawns[i] in the step loop
        // is reached.
        SceneObject& walker = PlaceWalker(runtime, spawns.at(static_cast<size_t>(Balls + i)));
        walkers.push_back(walker.GetComponent<CharacterMotion>());
        moving.push_back(&walker);
    }
    Digest digest;
    for (int step = 0; step < steps; ++step) {
        // The modulo test sits in the loop condition, so the body runs at steps 0, 100, 200 and so
        // on, and is skipped at the steps between.
        for (size_t i = 0; step % StepsPerFlight == 0 && i < balls.size(); ++i) {
            Fire(*balls[i], spawns[i], random);
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            // The heading turns 0.004 radians a step, so a full circle takes about 1571 steps, and
            // at 0.12 a step its radius would be 0.12 / 0.004 = 30 if nothing were in the way.
            // Adding i sets the walkers one radian apart.
            const float phase = static_cast<float>(step) * 0.004f + static_cast<float>(i);
            walkers[i]->Move(Vector3{std::cos(phase), 0.0f, std::sin(phase)} * 0.12f);
        }
        runtime.Frame(FrameClock::FixedStep);
        for (const SceneObject* object : moving) {
            digest.Add(object->GetTransform().GetPosition());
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
    // 200 steps cover two volleys, at steps 0 and 100. This is the control for the tests below: a
    // hash that ignored the motion would pass them but fail here.
    EXPECT_NE(RunArena(Arena, Seed, 200), RunArena(Arena, Seed + 1, 200));
}

TEST(ArenaDeterminism, TheSameArenaInputsAndSeedGiveTheSamePositionsWithinARun)
{
    EXPECT_EQ(RunArena(Arena, Seed, Steps), RunArena(Arena, Seed, Steps));
}

// Run by the test below in a second process; does nothing on its own.
TEST(ArenaDeterminism, WritesDigestWhenAsked)
{
    const char* path = std::getenv(DigestFileVariable);
    if (path == nullptr) {
        GTEST_SKIP() << "only run as the second process of AcrossTwoProcesses";
    }
    // The temporary stream is closed at the end of the statement, so the number is in the file
    // before the process exits.
    std::ofstream(path) << RunArena(Arena, Seed, Steps);
}

TEST(ArenaDeterminism, TheSameArenaInputsAndSeedGiveTheSamePositionsAcrossTwoProcesses)
{
    char pathTemplate[] = "/tmp/thicket-arena-digest-XXXXXX";
    // mkstemp writes the chosen name over the X characters, so the template must be a writable
    // array. It also opens the file, and the descriptor is closed because both processes go by the
    // path.
    const int file = mkstemp(pathTemplate);
    ASSERT_GE(file, 0);
    close(file);
    const std::string variable = std::string(DigestFileVariable) + "=" + pathTemplate;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.push_back(*entry);
    }
    // The list holds pointers, not copies, so the string must outlive the spawn. The cast is
    // needed because the interface takes non-const pointers, and the null entry after it marks the
    // end of the list.
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    char filter[] = "--gtest_filter=ArenaDeterminism.WritesDigestWhenAsked";
    // On Linux this path leads to the running executable, so both processes run the same binary.
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, filter, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()), 0);

    // Runs while the child computes its own hash, so the two long runs overlap instead of
    // following one another.
    const uint64_t here = RunArena(Arena, Seed, Steps);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    uint64_t there = 0;
    std::ifstream(pathTemplate) >> there;
    std::remove(pathTemplate);
    // A child that skipped its test or matched none would still exit with 0 and leave the file
    // empty. Reading then yields 0, which this line catches.
    EXPECT_NE(there, 0u);
    EXPECT_EQ(here, there);
}

} // namespace
} // namespace Engine::Tests
