/*
 * Checks that a game can add its own cells, header lines and look fields to the arenas that scene
 * files stand on, using TestArenaFormat as the game. The fixture writes a small arena, installs
 * physics, navigation and the scene loader on a runtime, and hands the same format object to
 * navigation and scenes. Tests then write a scene, load it with the data root on the temporary
 * folder, and look at the object tree, the materials or the refusal message.
 */
#include "engine/arena/ArenaScenes.h"
#include "engine/arena/ArenaNavigation.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataRoot.h"
#include "engine/data/DataValue.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/SceneNavigation.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/arena/ArenaSceneFolder.h"
#include "tests/engine/arena/TestArenaFormat.h"
#include "tests/support/RuntimeFixture.h"

#include <memory>

namespace Engine::Tests {
namespace {

// Ten cells wide and six high, with two spots and two shrub cells. The name matches the file
// T.arena, and the weather line is there because TestArenaFormat refuses a layout without one.
constexpr const char* SmallArena = "arena T\ncell 1\nweather sun\ngrid\n"
                                   "##########\n"
                                   "#S..**...#\n"
                                   "#........#\n"
                                   "#..o.....#\n"
                                   "#.......S#\n"
                                   "##########\n";

// Scenes standing on arenas of the test format, in a data folder of their own.
class ArenaScenesTest : public ArenaSceneFolder, public Testing::RuntimeFixture {
protected:
    // The folder base is built before the runtime base and the members, so the arena can be
    // written first and the folder outlasts the runtime.
    ArenaScenesTest() : ArenaSceneFolder("thicket-engine-arena-scenes")
    {
        Write("arenas/T.arena", SmallArena);
        PhysicsComponents::Install(GetRuntime());
        navigation = ArenaNavigation::Install(GetRuntime(), format);
        // Scene files are read from this explicit path, whereas arena files are found through the
        // global data root. That is why loads still have to go through LoadHere.
        scenes = std::make_unique<SceneFiles>(GetRuntime(), Folder() / "scenes");
        ArenaScenes::Install(*scenes, GetRuntime(), format);
        scenes->Install();
    }

    // Lets go of the navigation while the runtime still exists, ahead of the ordinary destruction
    // of the members.
    void ReleaseBeforeRuntime() override { navigation.reset(); }

    void Load(const std::string& scene)
    {
        LoadHere([&] { GetRuntime().LoadScene(scene); });
    }

    // Keeps order and duplicates, so comparing the result checks the sequence of the children as
    // well as their presence.
    std::vector<std::string> NamesOf(const std::vector<Transform*>& transforms)
    {
        std::vector<std::string> names;
        for (const Transform* transform : transforms) {
            names.push_back(transform->GetSceneObject().GetName());
        }
        return names;
    }

    // Declared before navigation and scenes, which are both set up with it, so it is destroyed
    // after them.
    TestArenaFormat format;
    std::unique_ptr<SceneNavigation> navigation;
    std::unique_ptr<SceneFiles> scenes;
};

TEST_F(ArenaScenesTest, TheGamesMarksStandAfterTheSceneryAndBeforeTheCameraAndTheLight)
{
    Write("scenes/Small.json", R"({"arena": "T"})");
    Load("Small");
    const SceneObject* arena = GetRuntime().Find("Arena");
    ASSERT_NE(arena, nullptr);
    // The last two groups come from TestArenaFormat::BuildMarks, which makes Spots before Shrubs.
    // The names before them belong to the engine's scenery.
    EXPECT_EQ(NamesOf(arena->GetTransform().GetChildren()),
              (std::vector<std::string>{"Ground", "Walls", "Cover", "Trees", "Water", "Props", "Spots", "Shrubs"}));
    const std::vector<std::unique_ptr<SceneObject>>& objects = GetRuntime().GetActiveScene().GetObjects();
    EXPECT_EQ(objects[objects.size() - 2]->GetName(), "Main Camera");
    EXPECT_EQ(objects.back()->GetName(), "Sun");

    const std::vector<SceneObject*> spots = GetRuntime().FindObjectsWithTag("Spot");
    ASSERT_EQ(spots.size(), 2u);
    EXPECT_EQ(spots[0]->GetName(), "Spot 1");
    // The grid is centred on the origin and its rows run towards negative z. The first S is in
    // column 1 and row 1, counted from 0, so x = 1 + 0.5 - 10 / 2 = -3.5 and z = 6 / 2 - 1 - 0.5 =
    // 1.5.
    EXPECT_EQ(spots[0]->GetTransform().GetPosition(), Vector3(-3.5f, 0.0f, 1.5f));
    // One child for each '*' cell, even where the cells touch.
    EXPECT_EQ(GetRuntime().Find("Shrubs")->GetTransform().GetChildCount(), 2);
    EXPECT_NE(NavMeshRegistry::Shared().Get(navigation->GetMesh()), nullptr);
}

TEST_F(ArenaScenesTest, TheLookLeavesTheGamesFieldsToTheGame)
{
    Write("scenes/Styled.json",
          R"({"arena": {"Layout": "T", "Walls": {"Color": "#ff0000"}, "Shrubs": {"Color": "#00ff00"}}})");
    Load("Styled");
    for (const MeshRenderer* wall : GetRuntime().Find("Walls")->GetComponents<MeshRenderer>()) {
        EXPECT_EQ(wall->Material.Color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    }
    const MeshRenderer* shrub = GetRuntime().Find("Shrub 1")->GetComponent<MeshRenderer>();
    ASSERT_NE(shrub, nullptr);
    // ShrubLook's default green is 0.5, so a full 1.0 can only come from the scene's "Shrubs"
    // field.
    EXPECT_EQ(shrub->Material.Color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
}

class BadArenaSceneTest : public ArenaScenesTest, public ::testing::WithParamInterface<BadScene> {};

// The game's faults read like the engine's.
TEST_P(BadArenaSceneTest, IsRefusedNamingTheFileLineAndReason)
{
    // A case with its own arena text overwrites the T.arena from the constructor; the others keep
    // that valid arena, so their fault is in the scene alone. LoadScene is called directly because
    // ExpectRefused already switches the data root.
    ExpectRefused(GetParam(), "T.arena", GetRuntime(), [this] { GetRuntime().LoadScene("Bad"); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArenaSceneTest,
    ::testing::Values(
        BadScene{"UnknownCell", "\"T\"", "arena T\ncell 1\nweather sun\ngrid\nS.Q\n",
                 "arenas/T.arena:5: unknown cell 'Q' in column 3"},
        BadScene{"GamesHeaderLine", "\"T\"", "arena T\ncell 1\nweather fog\ngrid\nS\n",
                 "arenas/T.arena:3: unknown weather 'fog'"},
        BadScene{"GamesLayoutCheck", "\"T\"", "arena T\ncell 1\nweather sun\ngrid\n..\n", "arenas/T.arena:4: no spots"},
        BadScene{"NoSuchArena", "\"Missing\"", nullptr, "arenas/Missing.arena: no arena named \"Missing\""},
        BadScene{"UnknownLookField", "{\"Layout\": \"T\", \"Roofs\": {}}", nullptr, "field \"Roofs\": no such field"},
        BadScene{"BadEngineColour", "{\"Layout\": \"T\", \"Walls\": {\"Color\": \"red\"}}", nullptr, "\"Walls\""},
        BadScene{"BadGameColour", "{\"Layout\": \"T\", \"Shrubs\": {\"Color\": \"red\"}}", nullptr, "\"Shrubs\""},
        BadScene{"UnknownGameTemplate", "{\"Layout\": \"T\", \"ShrubTemplate\": \"Arena/None\"}", nullptr,
                 "no template named \"Arena/None\""}),
    [](const auto& info) { return std::string(info.param.Case); });

} // namespace
} // namespace Engine::Tests
