/*
 * Loads scenes and looks at the navigation mesh that comes and goes with them. The installed
 * navigation follows the runtime's scene loads and holds a handle to the current mesh, which the
 * tests look up in the shared registry. An arena scene must yield a mesh agents can use; a scene
 * without an arena, or one whose file is faulty, must leave the handle null.
 */
#include "engine/arena/ArenaNavigation.h"
#include "engine/arena/ArenaParser.h"
#include "engine/data/DataRoot.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "game/match/MatchArenaFormat.h"
#include "tests/support/RuntimeFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace Development::Match::Tests {
namespace {

using namespace Engine;

class ArenaNavigationTest : public ::Testing::RuntimeFixture {
protected:
    ArenaNavigationTest() : navigation(ArenaNavigation::Install(GetRuntime(), MatchArenaFormat::Get())) {}

    // The navigation goes before the runtime it listens to.
    void TearDown() override
    {
        navigation.reset();
        RuntimeFixture::TearDown();
    }

    std::unique_ptr<SceneNavigation> navigation;
};

TEST_F(ArenaNavigationTest, AnArenaSceneGetsTheMeshOfItsLayout)
{
    GetRuntime().LoadScene("DM_Canyon");
    ASSERT_NE(NavMeshRegistry::Shared().Get(navigation->GetMesh()), nullptr);

    const ArenaLayout layout = ArenaParser::Load(ArenaNavigation::ArenaFile("DM_Canyon"), MatchArenaFormat::Get());
    SceneObject& bot = GetRuntime().CreateObject("Bot");
    // The path runs from the first spawn point to the last, so a complete one shows that the mesh
    // connects them.
    bot.GetTransform().SetPosition(layout.PlacesOf(MatchArenaFormat::SpawnPoint).front());
    NavMeshAgent& agent = bot.AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent.SetDestination(layout.PlacesOf(MatchArenaFormat::SpawnPoint).back()));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
}

TEST_F(ArenaNavigationTest, ASceneWithoutAnArenaHasNoMeshAndTheLastOneIsDropped)
{
    GetRuntime().LoadScene("BR_Tropical");
    // Kept because the navigation's own handle is null after the next load, and the old mesh must
    // be gone from the registry too.
    const NavMeshHandle arenaMesh = navigation->GetMesh();
    GetRuntime().LoadScene("MenuScene");
    EXPECT_TRUE(navigation->GetMesh().IsNull());
    EXPECT_EQ(NavMeshRegistry::Shared().Get(arenaMesh), nullptr);
}

TEST_F(ArenaNavigationTest, AFaultyArenaFileIsReportedByFileAndLine)
{
    ExpectErrors();
    const std::filesystem::path shipped = DataRoot::Get();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "thicket-arena-navigation";
    std::filesystem::create_directories(folder / "arenas");
    // The row "S.Q" is the file's fifth line and Q its third cell, hence ":5" and "column 3"
    // below. The stream is a temporary, so the file is closed before the scene loads.
    std::ofstream(folder / "arenas" / "DM_Broken.arena") << "arena DM_Broken\nmode Deathmatch\ncell 1\ngrid\nS.Q\n";
    DataRoot::Set(folder);
    GetRuntime().LoadScene("DM_Broken");
    // The data root is shared, so it is set back before the checks.
    DataRoot::Set(shipped);
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(GetLog().Contains(LogLevel::Error, "DM_Broken.arena:5: unknown cell 'Q' in column 3"));
    EXPECT_TRUE(navigation->GetMesh().IsNull());
}

} // namespace
} // namespace Development::Match::Tests
