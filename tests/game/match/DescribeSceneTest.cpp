/*
 * Checks the text report that DescribeScene writes about a runtime, for a deathmatch arena, a
 * Battle Royale arena and a scene with no arena. Expected lines are built partly from the loaded
 * layout and partly from fixed numbers that belong to the shipped maps, so a change to those maps
 * can call for a change here. Tests load or create their objects first and ask for the report
 * afterwards, since it tells the state at that moment.
 */
#include "game/match/DescribeScene.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/MatchArena.h"
#include "tests/game/match/ArenaSceneFixture.h"

namespace Development::Match::Tests {
namespace {

class DescribeSceneTest : public ArenaSceneFixture {
protected:
    // The line break is part of the search, so "places 4" does not match "places 40". The start is
    // not tied to a line's beginning, and a failure prints the whole report.
    void ExpectLine(const std::string& text, const std::string& line)
    {
        EXPECT_NE(text.find(line + "\n"), std::string::npos) << "no line \"" << line << "\" in:\n" << text;
    }
};

TEST_F(DescribeSceneTest, AnArenaSceneIsDescribedByItsPiecesMeshAndColliders)
{
    Load("DM_Canyon");
    // The walker accounts for "Player 1" and "characters 1" in the expected lines, and the ball
    // for the one rigid body.
    Walker("Walker", {0.0f, 0.0f, 0.0f});
    SceneObject& ball = GetRuntime().CreateObject("Ball");
    ball.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    Step(1, FrameClock::FixedStep);
    const MatchArena arena = *MatchArena::Of(GetRuntime().GetActiveScene());
    const ArenaLayout& layout = arena.Layout();
    const std::string text = DescribeScene(GetRuntime());

    EXPECT_TRUE(text.starts_with("Scene \"DM_Canyon\": ")) << text;
    ExpectLine(text, Format("Tags: DestroyableObject {}, HideZone {}, MainCamera 1, Player 1, SpawnPoint {}",
                            layout.Props.size(), arena.BushCount(), arena.SpawnPoints().size()));
    // The size, the cell and the place counts below are written out, so they have to follow any
    // edit of the DM_Canyon map.
    ExpectLine(text, "Arena DM_Canyon (Deathmatch): 44 x 44 m, cells of 1 m");
    ExpectLine(text,
               Format("  ground {} boxes, walls {}, cover {}, water 0, trees {}, props {}, bushes {} in {} patches",
                      layout.Ground.size(), layout.Walls.size(), layout.Covers.size(), layout.Trees.size(),
                      layout.Props.size(), arena.BushCount(), arena.Bushes().size()));
    ExpectLine(text, "  spawn points 12, gem places 10, aid-kit places 4");
    const NavMesh* mesh = NavMeshRegistry::Shared().Get(navigation->GetMesh());
    ASSERT_NE(mesh, nullptr);
    // The build time differs from run to run, so only the start of this line is compared; the time
    // itself just has to be above zero.
    EXPECT_NE(text.find(Format("Navigation: {} polygons, built in ", mesh->GetPolygonCount())), std::string::npos)
        << text;
    EXPECT_GT(navigation->GetBuildSeconds(), 0.0);
    // The extra 1 is the ball's sphere. The walker is counted among the characters and not here.
    const size_t solid = layout.Ground.size() + layout.Walls.size() + layout.Covers.size() + layout.Trees.size() +
                         layout.Water.size() + layout.Props.size() + 1;
    ExpectLine(text, Format("Physics: solid colliders {}, triggers {}, rigid bodies 1, characters 1", solid,
                            arena.BushCount()));
}

TEST_F(DescribeSceneTest, TheBattleRoyaleZoneIsNamed)
{
    Load("BR_Tropical");
    ExpectLine(DescribeScene(GetRuntime()), "  zone centre (0, 0), radius 44 m");
}

TEST_F(DescribeSceneTest, ASceneWithoutAnArenaSaysSo)
{
    GetRuntime().CreateObject("Lonely");
    const std::string text = DescribeScene(GetRuntime());
    ExpectLine(text, "Scene \"Untitled\": 1 objects");
    ExpectLine(text, "Tags: none");
    ExpectLine(text, "Arena: none");
    ExpectLine(text, "Navigation: no mesh");
    ExpectLine(text, "Physics: solid colliders 0, triggers 0, rigid bodies 0, characters 0");
    // An installed navigation that has built nothing reads "no mesh", while a removed one reads
    // "not installed". TearDown resets the same pointer again, which does nothing once it is
    // empty.
    navigation.reset();
    ExpectLine(DescribeScene(GetRuntime()), "Navigation: not installed");
}

} // namespace
} // namespace Development::Match::Tests
