/*
 * Tests the component that plans paths for a scene object over the navigation mesh of the loaded
 * scene. SceneNavigation asks a callback for a level whenever a scene loads and builds the mesh
 * from it; agents then plan on that mesh. An agent reads the position of its object but leaves the
 * moving to others, except in Warp. A test therefore loads "Yard" before it expects a path, and
 * calls Step where the agent has to notice a move.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/SceneNavigation.h"
#include "tests/engine/navigation/NavTestLevel.h"
#include "tests/support/RuntimeFixture.h"

#include <cmath>
#include <memory>

namespace Engine {
namespace {

using Testing::HorizontalDistance;
using Testing::NavTestLevel;

// Scenes named "Yard" stand on the test yard; every other scene has no level.
class NavMeshAgentTest : public ::Testing::RuntimeFixture {
protected:
    NavMeshAgentTest()
        : navigation(std::make_unique<SceneNavigation>(GetRuntime(), [](const Scene& scene) {
              return scene.GetName() == "Yard" ? std::optional(NavTestLevel::Input()) : std::nullopt;
          }))
    {
    }

    // The navigation goes before the runtime it listens to.
    void TearDown() override
    {
        navigation.reset();
        RuntimeFixture::TearDown();
    }

    // The object is placed before the agent is added, so the component starts out at its position.
    NavMeshAgent& MakeAgent(Vector3 position)
    {
        SceneObject& bot = GetRuntime().CreateObject("Bot");
        bot.GetTransform().SetPosition(position);
        return bot.AddComponent<NavMeshAgent>();
    }

    // Held by pointer so that TearDown can end it early; a plain member would live on until the
    // fixture itself is destroyed, after TearDown.
    std::unique_ptr<SceneNavigation> navigation;
};

TEST_F(NavMeshAgentTest, HasNoPathBeforeAnArenaIsLoaded)
{
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    EXPECT_FALSE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    // SamplePosition is static and needs no agent. Without a mesh it gives an empty result and
    // does not throw.
    EXPECT_FALSE(NavMeshAgent::SamplePosition({0.0f, 0.0f, 0.0f}, 2.0f).has_value());
}

TEST_F(NavMeshAgentTest, PlansFromWhereItsObjectStands)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    // A wall stands between the two points, so there is at least one bend besides the start and
    // the end.
    ASSERT_GE(agent.PathCorners().size(), 3u);
    EXPECT_LT(HorizontalDistance(agent.PathCorners().front(), {-4.0f, 0.0f, -4.0f}), 0.01f);
    EXPECT_EQ(agent.GetDestination(), Vector3(4.0f, 0.0f, -4.0f));
}

TEST_F(NavMeshAgentTest, FollowsItsObjectAsTheObjectIsMoved)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, 8.0f});
    ASSERT_TRUE(agent.SetDestination({2.0f, 0.0f, 8.0f}));
    // A straight run from x = -8 to x = 2, so 10 m. After the object has moved 3 m along it, 7 m
    // are left.
    EXPECT_NEAR(agent.RemainingDistance(), 10.0f, 0.05f);
    agent.GetTransform().SetPosition({-5.0f, 0.0f, 8.0f});
    Step();
    EXPECT_NEAR(agent.RemainingDistance(), 7.0f, 0.05f);
    // The agent never moves the body itself.
    EXPECT_EQ(agent.GetTransform().GetPosition(), Vector3(-5.0f, 0.0f, 8.0f));
}

TEST_F(NavMeshAgentTest, ArrivesWithinItsStoppingDistance)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, 8.0f});
    agent.StoppingDistance = 6.0f;
    ASSERT_TRUE(agent.SetDestination({2.0f, 0.0f, 8.0f}));
    EXPECT_FALSE(agent.IsArrived());
    // The way left is now 5.5 m, inside the stopping distance of 6. There is no Step here, so
    // IsArrived has to look at the current position. Arriving does not drop the path.
    agent.GetTransform().SetPosition({-3.5f, 0.0f, 8.0f});
    EXPECT_TRUE(agent.IsArrived());
    EXPECT_TRUE(agent.HasPath());
}

TEST_F(NavMeshAgentTest, WarpMovesTheObjectOntoTheMesh)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    // Inside the wall: the object lands beside it, at the height asked for.
    ASSERT_TRUE(agent.Warp({0.1f, 1.0f, -4.0f}));
    const Vector3 placed = agent.GetTransform().GetPosition();
    EXPECT_GT(placed.x, NavTestLevel::WallFaceX + 0.4f);
    EXPECT_EQ(placed.y, 1.0f);
    // The path is planned again from the new place, so its first corner is where the object was
    // put.
    EXPECT_LT(HorizontalDistance(agent.PathCorners().front(), placed), 0.01f);
    // Far outside the yard there is no mesh to land on, so Warp fails and leaves the object where
    // it was.
    EXPECT_FALSE(agent.Warp({60.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.GetTransform().GetPosition(), placed);
}

TEST_F(NavMeshAgentTest, DisablingTheAgentDropsItsPath)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    // A disabled agent must not go on reporting a path that it no longer follows.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavMeshAgentTest, ASceneWithoutALevelLeavesPersistentAgentsWithoutAPath)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    // Keeps the object alive through the loads below; the same agent then sees the mesh go away
    // and come back.
    GetRuntime().KeepAcrossLoads(*agent.GetSceneObject());
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));

    GetRuntime().LoadScene("Menu");
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(NavMeshAgent::SamplePosition({-4.0f, 0.0f, -4.0f}, 1.0f).has_value());

    // Back on a level the agent plans again toward the same destination.
    GetRuntime().LoadScene("Yard");
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(HorizontalDistance(agent.PathCorners().back(), {4.0f, 0.0f, -4.0f}), 0.01f);
}

TEST_F(NavMeshAgentTest, SamplePositionAsksTheLoadedScenesMesh)
{
    GetRuntime().LoadScene("Yard");
    // The point lies inside the wall, so the answer is moved out to the mesh, which keeps a margin
    // from the wall's face.
    const auto sample = NavMeshAgent::SamplePosition({0.1f, 0.0f, -4.0f}, 2.0f);
    ASSERT_TRUE(sample.has_value());
    EXPECT_GT(sample->x, NavTestLevel::WallFaceX + 0.4f);
}

TEST_F(NavMeshAgentTest, ACloneCopiesTheStoppingDistanceButNotThePath)
{
    GetRuntime().LoadScene("Yard");
    NavMeshAgent& agent = MakeAgent({-4.0f, 0.0f, -4.0f});
    agent.StoppingDistance = 2.5f;
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, -4.0f}));
    // The clone carries over the setting but has to be given a destination of its own.
    SceneObject& clone = GetRuntime().Instantiate(*agent.GetSceneObject());
    NavMeshAgent* copied = clone.GetComponent<NavMeshAgent>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->StoppingDistance, 2.5f);
    EXPECT_FALSE(copied->HasPath());
}

TEST_F(NavMeshAgentTest, AnUnbuildableLevelIsReportedAndLeavesNoMesh)
{
    ExpectErrors();
    // An empty level has no ground, so the mesh cannot be built. The load must still go through:
    // the failure ends up in the log and the mesh handle stays null. This second navigation is a
    // local, so it is gone before TearDown ends the runtime.
    SceneNavigation broken(GetRuntime(), [](const Scene&) { return std::optional(NavMeshInput{}); });
    GetRuntime().LoadScene("Yard");
    EXPECT_TRUE(GetLog().Contains(LogLevel::Error, "No navigation mesh for scene Yard"));
    EXPECT_TRUE(broken.GetMesh().IsNull());
    EXPECT_FALSE(MakeAgent({-4.0f, 0.0f, -4.0f}).SetDestination({4.0f, 0.0f, -4.0f}));
}

} // namespace
} // namespace Engine
