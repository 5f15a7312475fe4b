/*
 * Writes template and scene files to a temporary folder, loads them through the runtime and checks
 * the objects, references and error texts that result. Component types must be registered before a
 * file can name them, templates loaded before a scene uses them, and a SceneFiles installed before
 * LoadScene can find a scene by name. Further tests cover what survives a change of scene and
 * which objects the Find calls see. The folder is created afresh for each test and removed after
 * it.
 */
#include "tests/engine/core/ProbeComponent.h"
#include "tests/support/RuntimeFixture.h"

#include "engine/core/ObjectReader.h"
#include "engine/core/SceneFiles.h"
#include "engine/core/TemplateLibrary.h"

#include <filesystem>
#include <fstream>

using Engine::SceneObject;
using Testing::PlainComponent;
using Testing::ProbeComponent;

namespace {

class SceneDataTest : public Testing::RuntimeFixture {
protected:
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    SceneDataTest() : folder(std::filesystem::temp_directory_path() / ("thicket-scenes-" + std::to_string(::getpid())))
    {
        ProbeComponent::Journal().clear();
        // Clears what an interrupted run with the same process id may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "templates" / "Props");
        std::filesystem::create_directories(folder / "scenes");
        GetRuntime().Registry().Register<ProbeComponent>();
        GetRuntime().Registry().Register<PlainComponent>();
    }
    ~SceneDataTest() override { std::filesystem::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(folder / relative) << text; }

    // Loads the text as scene "Bad" and returns the message of the DataError. Each call overwrites
    // the same file, and an exception of another type passes through and fails the test.
    std::string LoadError(const std::string& sceneText)
    {
        Write("scenes/Bad.json", sceneText);
        Engine::SceneFiles files(GetRuntime(), folder / "scenes");
        files.Install();
        try {
            GetRuntime().LoadScene("Bad");
        } catch (const Engine::DataError& error) {
            return error.what();
        }
        // Matches none of the expected texts, so a bad scene that loads without complaint fails
        // its case.
        return "no error";
    }

    std::filesystem::path folder;
};

} // namespace

TEST_F(SceneDataTest, ASceneFileBuildsObjectsFromTemplatesAndResolvesReferences)
{
    Write("templates/Props/Crate.json", R"({"name": "Crate", "tag": "DestroyableObject",
        "components": [{"type": "PlainComponent", "Speed": 3}],
        "children": [{"name": "Lid", "position": [0, 1, 0]}]})");
    Write("scenes/Yard.json", R"({"objects": [
        {"template": "Props/Crate", "name": "Crate A", "position": [2, 0, 0], "set": {"PlainComponent": {"Speed": 5}}},
        {"name": "Watcher", "components": [{"type": "ProbeComponent", "Label": "w", "Target": {"path": "Crate A/Lid"}}]}
    ]})");
    GetRuntime().Templates().LoadFolder(folder / "templates");
    Engine::SceneFiles files(GetRuntime(), folder / "scenes");
    files.Install();
    GetRuntime().LoadScene("Yard");

    SceneObject* crate = GetRuntime().Find("Crate A");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTag(), "DestroyableObject");
    // The template says 3; the scene's "set" block replaces it for this one crate.
    EXPECT_FLOAT_EQ(crate->GetComponent<PlainComponent>()->Speed, 5.0f);
    auto* watcher = GetRuntime().FindObjectOfType<ProbeComponent>();
    ASSERT_NE(watcher, nullptr);
    // The path leads to a child that came from the template, so it can be resolved only once the
    // crate has been built.
    EXPECT_EQ(watcher->Target.Get(), &crate->GetTransform().Find("Lid")->GetSceneObject());
    // The lid sits at x = 0 within the crate, and the crate stands at x = 2.
    EXPECT_FLOAT_EQ(watcher->Target->GetTransform().GetPosition().x, 2.0f);
    // The label "w" already shows in "created", so fields are filled before the hooks run;
    // otherwise the object's name, "Watcher", would stand there.
    EXPECT_EQ(ProbeComponent::Journal(), (std::vector<std::string>{"w:created", "w:enabled"}));
}

TEST_F(SceneDataTest, BadDataNamesTheFileTheObjectAndTheField)
{
    struct Case {
        std::string Scene;
        const char* Expected;
    };
    // Far deeper than any scene, once crashed the reader by recursion.
    const std::string deep = R"({"objects": [)" + std::string(20000, '[') + std::string(20000, ']') + "]}";
    // The columns follow from the text. The number 1e309, too large for a double, starts at column
    // 44. In the deep case the object and its list are levels 1 and 2, ending at column 13, so the
    // brackets from column 14 on are level 3 and up, and level 101 falls on column 112.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "Bad.json: object \"A\": component \"Nope\": unknown component type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "PlainComponent", "Sped": 1}]}]})",
         "object \"A\": component \"PlainComponent\": field \"Sped\": no such field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "PlainComponent", "Speed": "fast"}]}]})",
         "field \"Speed\": expected a number, found a text"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "position": [1, 2]}]}]})",
         "object \"A\": object \"B\": expected 3 numbers, found 2"},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})", "layer \"Sky\": no such layer"},
        {R"({"objects": [{"template": "Missing"}]})", "template \"Missing\": no such template"},
        {R"({"objects": [{"name": "A", "components": [{"type": "ProbeComponent", "Target": {"path": "Nowhere"}}]}]})",
         "path \"Nowhere\" names no object"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key \"colour\""},
        {R"({"objects": [{"name": "A",}]})", "Bad.json: parse error at line 1"},
        {R"({"weather": {}})", "unknown section \"weather\""},
        {R"({"objects": [{"name": "A", "position": [0, 1e309, 0]}]})",
         "Bad.json: parse error at line 1, column 44: field \"objects[0].position[1]\": number overflow parsing "
         "'1e309'"},
        {deep, "Bad.json: parse error at line 1, column 112: lists and objects nested deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        const std::string error = LoadError(c.Scene);
        // Looks for a fragment, so an expected text may leave out the start of the message, such
        // as the file name.
        EXPECT_NE(error.find(c.Expected), std::string::npos) << "got: " << error;
    }
}

TEST_F(SceneDataTest, AMissingSceneIsAnError)
{
    Engine::SceneFiles files(GetRuntime(), folder / "scenes");
    files.Install();
    EXPECT_THROW(GetRuntime().LoadScene("Nowhere"), Engine::DataError);
}

TEST_F(SceneDataTest, ALoadReplacesTheSceneButKeepsPersistentObjects)
{
    Write("scenes/One.json",
          R"({"objects": [{"name": "Local", "components": [{"type": "ProbeComponent", "Label": "local"}]}]})");
    Write("scenes/Two.json", R"({"objects": []})");
    Engine::SceneFiles files(GetRuntime(), folder / "scenes");
    files.Install();
    GetRuntime().LoadScene("One");
    SceneObject& keeper = GetRuntime().CreateObject("Keeper");
    keeper.AddComponent<ProbeComponent>().Label = "keeper";
    // The keeper was made while scene One was active and would otherwise go with it.
    GetRuntime().KeepAcrossLoads(keeper);
    ProbeComponent::Journal().clear();

    auto load = GetRuntime().LoadSceneAsync("Two");
    // The request alone changes nothing yet; the load completes during the next frame.
    EXPECT_FALSE(load->IsDone);
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_EQ(GetRuntime().GetActiveScene().GetName(), "Two");
    EXPECT_EQ(GetRuntime().Find("Local"), nullptr);
    EXPECT_NE(GetRuntime().Find("Keeper"), nullptr);
    const auto& journal = ProbeComponent::Journal();
    // Absence from Find could also mean inactive, so the journal is asked whether the object was
    // really destroyed.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "local:destroyed"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper:destroyed"), journal.end());
}

TEST_F(SceneDataTest, FindByTypeNameAndTagSeeOnlyActiveObjects)
{
    SceneObject& a = GetRuntime().CreateObject("A");
    a.SetTag("SpawnPoint");
    SceneObject& b = GetRuntime().CreateObject("B");
    b.SetTag("SpawnPoint");
    b.AddComponent<PlainComponent>();
    // From here on B is hidden from the lookups by tag, type and name, unless inactive objects are
    // asked for with true.
    b.SetActive(false);
    EXPECT_EQ(GetRuntime().FindObjectsWithTag("SpawnPoint").size(), 1u);
    EXPECT_EQ(GetRuntime().FindObjectOfType<PlainComponent>(), nullptr);
    EXPECT_NE(GetRuntime().FindObjectOfType<PlainComponent>(true), nullptr);
    EXPECT_EQ(GetRuntime().Find("B"), nullptr);
    EXPECT_EQ(GetRuntime().FindWithTag("SpawnPoint"), &a);
}
