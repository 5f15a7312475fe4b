/*
 * Loads scene files that name an arena, from a temporary folder, and checks what ends up in the
 * runtime. The faulty cases expect a refusal that tells the file and the reason. The others write
 * a scene, load it on a copy of a shipped arena and inspect the pieces: their colours, tags,
 * templates and the objects listed beside them.
 */
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataValue.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/MatchArena.h"
#include "tests/engine/arena/ArenaSceneFolder.h"
#include "tests/game/match/ArenaSceneFixture.h"

namespace Development::Match::Tests {
namespace {

// Marks the pieces copied from a template.
class PieceMark : public ComponentOf<PieceMark> {};

// The folder is the first base because bases are built in that order, and the scene fixture's
// constructor already needs Folder().
class ArenaSceneFilesTest : public Engine::Tests::ArenaSceneFolder, public ArenaSceneFixture {
protected:
    ArenaSceneFilesTest() : ArenaSceneFolder("thicket-arena-scenes"), ArenaSceneFixture(Folder()) {}

    // Beside the scenes the test writes, one shipped arena to stand on.
    void LoadFromTemporaryData(const std::string& scene)
    {
        // The source path is taken from the current data root before the load runs inside
        // LoadHere. Overwriting lets a copy that already exists be replaced instead of making the
        // call throw.
        std::filesystem::copy_file(DataRoot::Get() / "arenas" / "DM_Maya.arena", Folder() / "arenas" / "DM_Maya.arena",
                                   std::filesystem::copy_options::overwrite_existing);
        LoadHere([&] { Load(scene); });
    }
};

// A valid layout with one spawn point, for cases whose fault lies in the scene's look; the arena
// itself must not be the reason for the refusal.
constexpr const char* GoodArena = "arena DM_Test\nmode Deathmatch\ncell 1\ngrid\n#####\n#S.*#\n#####\n";

using Engine::Tests::BadScene;

class BadArenaSceneTest : public ArenaSceneFilesTest, public ::testing::WithParamInterface<BadScene> {};

// As the executable prints it.
TEST_P(BadArenaSceneTest, IsRefusedNamingTheFileLineAndReason)
{
    ExpectRefused(GetParam(), "DM_Test.arena", GetRuntime(), [this] { Load("Bad"); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadArenaSceneTest,
    ::testing::Values(
        BadScene{"UnknownCell", "\"DM_Test\"", "arena DM_Test\nmode Deathmatch\ncell 1\ngrid\nS.Q\n",
                 "arenas/DM_Test.arena:5: unknown cell 'Q' in column 3"},
        BadScene{"RaggedRow", "\"DM_Test\"", "arena DM_Test\nmode Deathmatch\ncell 1\ngrid\nS..\n..\n",
                 "arenas/DM_Test.arena:6: row has 2 cells, expected 3 like the first row"},
        BadScene{"NameMismatch", "\"DM_Test\"", "arena DM_Other\nmode Deathmatch\ncell 1\ngrid\nS\n",
                 "arenas/DM_Test.arena:1: names the arena 'DM_Other' in a file for 'DM_Test'"},
        BadScene{"NoSpawnPoint", "\"DM_Test\"", "arena DM_Test\nmode Deathmatch\ncell 1\ngrid\n...\n",
                 "arenas/DM_Test.arena:4: no spawn points"},
        BadScene{"NoSuchArena", "\"DM_Missing\"", nullptr, "arenas/DM_Missing.arena: no arena named \"DM_Missing\""},
        BadScene{"NotANameOrLook", "12", nullptr, "expected an arena's name"},
        BadScene{"LookWithoutLayout", "{\"Walls\": {\"Color\": \"#ff0000\"}}", nullptr, "names no layout"},
        BadScene{"UnknownLookField", "{\"Layout\": \"DM_Test\", \"Roofs\": {}}", GoodArena,
                 "field \"Roofs\": no such field"},
        BadScene{"BadColour", "{\"Layout\": \"DM_Test\", \"Walls\": {\"Color\": \"red\"}}", GoodArena, "\"Walls\""},
        BadScene{"UnknownTemplate", "{\"Layout\": \"DM_Test\", \"BushTemplate\": \"Arena/None\"}", GoodArena,
                 "no template named \"Arena/None\""}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST_F(ArenaSceneFilesTest, ASceneStandsOnTheArenaItNamesWhateverItsOwnName)
{
    // The scene and the arena have different names on purpose: the layout must come from the field
    // and not from the scene's file name.
    Write("scenes/Practice.json", "{\"arena\": \"DM_Maya\"}");
    LoadFromTemporaryData("Practice");
    const std::optional<MatchArena> arena = MatchArena::Of(GetRuntime().GetActiveScene());
    ASSERT_TRUE(arena.has_value());
    EXPECT_EQ(arena->Layout().Name, "DM_Maya");
    EXPECT_NE(NavMeshRegistry::Shared().Get(navigation->GetMesh()), nullptr);
    EXPECT_EQ(GetRuntime().FindObjectsWithTag("SpawnPoint").size(), arena->SpawnPoints().size());
}

TEST_F(ArenaSceneFilesTest, TheLookColoursThePiecesAndTemplatesRideAlongOnPropsAndBushes)
{
    for (const char* name : {"Arena/Crate", "Arena/Shrub"}) {
        // The templates must exist before the scene loads, since its look refers to them by name
        // and an unknown name is refused. The mark has no other use than to show later that a
        // piece came from a template.
        SceneObject& original = GetRuntime().Templates().Create(name);
        GetRuntime().AttachUncreated(original, std::make_unique<PieceMark>());
    }
    Write("scenes/Styled.json", R"({"arena": {"Layout": "DM_Maya", "Walls": {"Color": "#ff0000"},
        "Bushes": {"Color": "#00ff00", "Transparency": 0.6}, "Background": "#0000ff",
        "PropTemplate": "Arena/Crate", "BushTemplate": "Arena/Shrub"}})");
    LoadFromTemporaryData("Styled");

    for (const MeshRenderer* wall : GetRuntime().Find("Walls")->GetComponents<MeshRenderer>()) {
        // "#ff0000" gives red 1, green 0, blue 0; without an alpha part in the text the colour is
        // opaque.
        EXPECT_EQ(wall->Material.Color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    }
    const SceneObject* camera = GetRuntime().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetComponent<Camera>()->ClearColor, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    for (const char* tag : {"DestroyableObject", "HideZone"}) {
        const std::vector<SceneObject*> pieces = GetRuntime().FindObjectsWithTag(tag);
        ASSERT_FALSE(pieces.empty()) << tag;
        for (const SceneObject* piece : pieces) {
            // The mark proves the template was copied, and the collider that the piece is still a
            // solid or trigger part of the arena, as the templates made here add no collider.
            EXPECT_NE(piece->GetComponent<PieceMark>(), nullptr) << piece->GetName();
            EXPECT_NE(piece->GetComponent<BoxCollider>(), nullptr) << piece->GetName();
            // The conversion to a string makes this a comparison of text; two plain character
            // pointers would be compared by address.
            EXPECT_TRUE(piece->GetName().starts_with(tag == std::string("HideZone") ? "Bush " : "Prop "));
        }
    }
    const MeshRenderer* bush = GetRuntime().FindWithTag("HideZone")->GetComponent<MeshRenderer>();
    EXPECT_EQ(bush->Material.Color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // Transparency is a value of its own in the material, so the colour above keeps an alpha of 1
    // although the bush is set to 0.6.
    EXPECT_FLOAT_EQ(bush->Material.Transparency, 0.6f);
}

TEST_F(ArenaSceneFilesTest, ObjectsOfTheSceneFileStandBesideTheArena)
{
    // The short form, with just the arena's name, next to an object list: neither may replace the
    // other.
    Write("scenes/Extra.json", R"({"arena": "DM_Maya", "objects": [{"name": "Scoreboard"}]})");
    LoadFromTemporaryData("Extra");
    EXPECT_NE(GetRuntime().Find("Scoreboard"), nullptr);
    EXPECT_NE(GetRuntime().Find("Arena"), nullptr);
}

} // namespace
} // namespace Development::Match::Tests
