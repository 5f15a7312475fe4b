/*
 * Loads scene files whose "arena" section names an arena or styles one, and checks what then
 * stands in the active scene or how the load is refused. Each test writes its scene, and sometimes
 * an arena, into a temporary data folder, then loads it with the global data root pointed there
 * for just that call. Refusals come from a table of faulty inputs that share one parameterised
 * test, while the other tests inspect the built objects through the runtime. The data root is
 * process-wide state, so it is put back whether the load succeeds or throws.
 */
#include "engine/arena/ArenaMap.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataValue.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/arena/ArenaSceneFixture.h"

#include <fstream>
#include <unistd.h>

namespace Engine::Tests {
namespace {

// Marks the pieces copied from a template.
class PieceMark : public ComponentOf<PieceMark> {};

// A data folder of its own: scenes/ and arenas/ written by each test.
class TemporaryData {
protected:
    TemporaryData()
    {
        // Clears what an earlier process with the same id may have left behind, so a test sees
        // just the files it writes.
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder() / "scenes");
        std::filesystem::create_directories(Folder() / "arenas");
    }
    ~TemporaryData() { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder()
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. The path is the same on every call within one process, so no member has to store
        // it.
        return std::filesystem::temp_directory_path() /
               ("thicket-arena-scenes-" + std::to_string(static_cast<long>(getpid())));
    }
    // The path is relative to the folder, as in "scenes/Bad.json". The stream is a temporary that
    // closes at the end of the statement, so the text is on disk before any load reads it.
    static void Write(const std::string& file, const std::string& text) { std::ofstream(Folder() / file) << text; }
};

// Arena files are looked up below the data folder, so it points at the
// temporary one while a scene loads.
class ArenaSceneFilesTest : public TemporaryData, public ArenaSceneFixture {
protected:
    // Folder() is static and TemporaryData is the first base, so the directories exist before the
    // scene fixture receives the path, and they are removed after that fixture is gone.
    ArenaSceneFilesTest() : ArenaSceneFixture(Folder()) {}

    void LoadFromTemporaryData(const std::string& scene)
    {
        // Remembered before the root changes, both as the source of the DM_Maya copy and as the
        // value to restore. The copy comes first, so a failed copy throws with the root still
        // untouched.
        const std::filesystem::path shipped = DataRoot::Get();
        std::filesystem::copy_file(shipped / "arenas" / "DM_Maya.arena", Folder() / "arenas" / "DM_Maya.arena",
                                   std::filesystem::copy_options::overwrite_existing);
        DataRoot::Set(Folder());
        try {
            Load(scene);
        } catch (...) {
            // The root outlives this test, so leaving it on the temporary folder would make later
            // tests look for data in a deleted directory.
            DataRoot::Set(shipped);
            throw;
        }
        DataRoot::Set(shipped);
    }

    // The message of the load's failure, or "" when it loaded.
    std::string LoadError(const std::string& scene)
    {
        // Only a DataError counts as a refusal. Any other exception passes through and fails the
        // test instead of being compared as a message.
        try {
            LoadFromTemporaryData(scene);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
};

// A well-formed arena for the cases whose fault lies in the look, so that the layout itself gives
// no earlier reason to refuse the scene.
constexpr const char* GoodArena = "arena DM_Test\nmode Deathmatch\ncell 1\ngrid\n#####\n#S.*#\n#####\n";

struct BadScene {
    const char* Case;
    const char* Section;
    const char* Arena; // written as arenas/DM_Test.arena when set
    const char* Expected;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case name for a
// parameter in its output.
void PrintTo(const BadScene& scene, std::ostream* out)
{
    *out << scene.Case;
}

class BadArenaSceneTest : public ArenaSceneFilesTest, public ::testing::WithParamInterface<BadScene> {};

// The message names the scene file, then the arena file with its line and
// the reason, on one line, as the executable prints it.
TEST_P(BadArenaSceneTest, IsRefusedNamingTheFileLineAndReason)
{
    const BadScene& bad = GetParam();
    // Section is pasted in as raw JSON, so a name has to bring its own quotes: "\"DM_Test\"" gives
    // {"arena": "DM_Test"}, while 12 gives a number.
    Write("scenes/Bad.json", std::string("{\"arena\": ") + bad.Section + "}");
    if (bad.Arena != nullptr) {
        Write("arenas/DM_Test.arena", bad.Arena);
    }
    const std::string message = LoadError("Bad");
    EXPECT_TRUE(message.starts_with((Folder() / "scenes" / "Bad.json").string() + ": ")) << message;
    EXPECT_NE(message.find(bad.Expected), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(GetRuntime().GetActiveScene().GetName(), "Untitled") << "the previous scene stays";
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
    Write("scenes/Practice.json", "{\"arena\": \"DM_Maya\"}");
    LoadFromTemporaryData("Practice");
    const ArenaLayout* layout = ArenaMap::LayoutOf(GetRuntime().GetActiveScene());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Name, "DM_Maya");
    EXPECT_NE(NavMeshRegistry::Shared().Get(navigation->GetMesh()), nullptr);
    // Compared with the layout's own count rather than a fixed number, so DM_Maya can gain or lose
    // spawn points without breaking this test.
    EXPECT_EQ(GetRuntime().FindObjectsWithTag("SpawnPoint").size(), layout->SpawnPoints.size());
}

TEST_F(ArenaSceneFilesTest, TheLookColoursThePiecesAndTemplatesRideAlongOnPropsAndBushes)
{
    // The templates must exist before the load, because the look refers to them by name and an
    // unknown name refuses the scene.
    for (const char* name : {"Arena/Crate", "Arena/Shrub"}) {
        SceneObject& original = GetRuntime().Templates().Create(name);
        GetRuntime().AttachUncreated(original, std::make_unique<PieceMark>());
    }
    Write("scenes/Styled.json", R"({"arena": {"Layout": "DM_Maya", "Walls": {"Color": "#ff0000"},
        "Bushes": {"Color": "#00ff00", "Transparency": 0.6}, "Background": "#0000ff",
        "PropTemplate": "Arena/Crate", "BushTemplate": "Arena/Shrub"}})");
    LoadFromTemporaryData("Styled");

    for (const MeshRenderer* wall : GetRuntime().Find("Walls")->GetComponents<MeshRenderer>()) {
        EXPECT_EQ(wall->Material.Color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    }
    const SceneObject* camera = GetRuntime().FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetComponent<Camera>()->ClearColor, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    for (const char* tag : {"DestroyableObject", "HideZone"}) {
        const std::vector<SceneObject*> pieces = GetRuntime().FindObjectsWithTag(tag);
        // Without this check an empty list would skip the loop below and the test would pass
        // having looked at nothing.
        ASSERT_FALSE(pieces.empty()) << tag;
        for (const SceneObject* piece : pieces) {
            EXPECT_NE(piece->GetComponent<PieceMark>(), nullptr) << piece->GetName();
            // The templates were given just a PieceMark here, so finding both components shows
            // that the arena's collider is added to the copy and does not depend on the template
            // bringing one.
            EXPECT_NE(piece->GetComponent<BoxCollider>(), nullptr) << piece->GetName();
            // tag is a char pointer, so one side is made a std::string to compare the text and not
            // the addresses.
            EXPECT_TRUE(piece->GetName().starts_with(tag == std::string("HideZone") ? "Bush " : "Prop "));
        }
    }
    const MeshRenderer* bush = GetRuntime().FindWithTag("HideZone")->GetComponent<MeshRenderer>();
    // Transparency is kept apart from the colour: the alpha stays 1 although the look asks for
    // 0.6.
    EXPECT_EQ(bush->Material.Color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(bush->Material.Transparency, 0.6f);
}

TEST_F(ArenaSceneFilesTest, ObjectsOfTheSceneFileStandBesideTheArena)
{
    Write("scenes/Extra.json", R"({"arena": "DM_Maya", "objects": [{"name": "Scoreboard"}]})");
    LoadFromTemporaryData("Extra");
    EXPECT_NE(GetRuntime().Find("Scoreboard"), nullptr);
    EXPECT_NE(GetRuntime().Find("Arena"), nullptr);
}

} // namespace
} // namespace Engine::Tests
