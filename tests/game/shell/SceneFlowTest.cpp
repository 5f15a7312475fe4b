/*
 * Follows the scene flow from first start through menu and match loads, on the game's own data.
 * Tests enter the menu with LoadMenu and WaitForMenu, then change scenes through SceneLoader and
 * step time by hand. They check when the loading panel announces a scene and hides, which managers
 * survive a load, and which objects belong to a match only. Timing matters throughout, so the step
 * sizes are part of what is tested.
 */
#include "tests/game/shell/ShellFixture.h"

#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/LoadingPanel.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MockSceneRepository.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/WindowManager.h"

#include <string>
#include <vector>

using Development::GameManager;
using Development::SceneLoader;
using Development::Events::EventManager;

namespace {

// Records every scene the hub announces while it lives.
struct SceneAnnouncements {
    std::vector<std::string> Loaded;
    // Declared after Loaded, so the vector exists before the listener that fills it is registered.
    Engine::ListenerToken Token;
    SceneAnnouncements()
        : Token(EventManager::OnSceneLoaded.Add([this](const std::string& scene) { Loaded.push_back(scene); }))
    {
    }
    // The listener holds this pointer, so it must leave the static hub before the object dies.
    ~SceneAnnouncements() { EventManager::OnSceneLoaded.Remove(Token); }
};

class SceneFlowTest : public Testing::ShellFixture {
public:
    Engine::SceneObject* LoadingCanvas() { return GetRuntime().Find("LoadingCanvas"); }

    // One second is longer than the half second the loading panel stays up after a load, so the
    // panel is normally gone again on return.
    void LoadAndWait(const std::string& scene)
    {
        SceneLoader::Instance()->LoadScene(scene);
        StepSeconds(1.0f);
    }
};

} // namespace

TEST_F(SceneFlowTest, TheLoadingPanelAnnouncesTheMenuOnceAtFirstStart)
{
    SceneAnnouncements announcements;
    LoadMenu();
    Step(1);
    EXPECT_TRUE(announcements.Loaded.empty()) << "the panel covers the screen for its time first";
    WaitForMenu();
    // Comparing the whole list also catches a second announcement of the same scene.
    EXPECT_EQ(announcements.Loaded, std::vector<std::string>{"MenuScene"});
    // The canvas is only hidden, not destroyed: the lookup by name no longer returns it, while
    // other tests still count it or reach it by asking for inactive objects.
    EXPECT_EQ(LoadingCanvas(), nullptr) << "the panel is hidden";
}

TEST_F(SceneFlowTest, MenuReloadsKeepOneOfEachLongLivedManager)
{
    LoadMenu();
    WaitForMenu();
    // The pointers are kept to prove that the very same managers survive a match and a return to
    // the menu. The counts below, which include inactive objects, rule out a duplicate made by the
    // second menu load.
    GameManager* game = GameManager::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    LoadAndWait("DM_Farm");
    LoadAndWait("MenuScene");
    EXPECT_EQ(GameManager::Instance(), game);
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(GetRuntime().FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(GetRuntime().FindObjectsOfType<SceneLoader>(true).size(), 1u);
    EXPECT_EQ(CountObjectsNamed("LoadingCanvas"), 1);
    EXPECT_EQ(CountObjectsNamed("MainThreadDispatcher"), 1);
}

TEST_F(SceneFlowTest, TheStartUpScreenShowsOnTheFirstEntryOnly)
{
    LoadMenu();
    Engine::SceneObject* screen = GetRuntime().Find("LoadingScreen");
    ASSERT_NE(screen, nullptr);
    StepSeconds(1.0f);
    EXPECT_TRUE(screen->IsActiveInHierarchy()) << "shown for its time";
    WaitForMenu();
    EXPECT_FALSE(screen->IsActiveInHierarchy());
    // This static flag makes later menu entries skip the screen; the fixture clears it so that
    // each test begins as a first start.
    EXPECT_TRUE(Development::LoadingScreen::Showed);

    LoadAndWait("DM_Canyon");
    SceneLoader::Instance()->LoadScene("MenuScene");
    // Three frames are far fewer than the first entry needed, so the start window can be current
    // by now only if the start-up screen was skipped.
    Step(3);
    auto* manager = GetRuntime().FindObjectOfType<Development::Ui::WindowManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetCurrentWindow(), nullptr);
    EXPECT_EQ(manager->GetCurrentWindow()->GetSceneObject()->GetName(), "StartWindow");
    EXPECT_EQ(GetRuntime().Find("LoadingScreen"), nullptr) << "skipped at once on the second entry";
}

TEST_F(SceneFlowTest, ThePanelHidesHalfASecondAfterALoadAndNeverBefore)
{
    LoadMenu();
    WaitForMenu();
    // The panel is hidden at this point, so the search must include inactive objects.
    Engine::SceneObject& canvas = *GetRuntime().FindObjectOfType<Development::LoadingPanel>(true)->GetSceneObject();
    SceneAnnouncements announcements;
    SceneLoader::Instance()->LoadScene("DM_Maya");
    EXPECT_TRUE(canvas.IsActiveInHierarchy()) << "shown as the load begins";
    // Steps in small frames until the announcement comes. The last pass checks the panel on the
    // very frame of the announcement, which is where the half second starts.
    while (announcements.Loaded.empty()) {
        Step(1, 0.05f);
        EXPECT_TRUE(canvas.IsActiveInHierarchy());
    }
    // 0.45 seconds in steps of 0.05 stays just under the half second; the two steps after it bring
    // the total to 0.55, just past it.
    StepSeconds(0.45f, 0.05f);
    EXPECT_TRUE(canvas.IsActiveInHierarchy()) << "not before half a second";
    Step(2, 0.05f);
    EXPECT_FALSE(canvas.IsActiveInHierarchy());
}

TEST_F(SceneFlowTest, AMatchSceneGetsOneRoomManagerAndOneMatchScreenAndTheMenuNone)
{
    LoadMenu();
    WaitForMenu();
    EXPECT_EQ(CountObjectsNamed("RoomManager(Clone)"), 0);
    // The second match scene is loaded straight from the first, so a count of one also shows that
    // the first scene's objects went away with it.
    for (const char* scene : {"DM_Tropical", "BR_Tropical"}) {
        LoadAndWait(scene);
        EXPECT_EQ(CountObjectsNamed("InputDispatcher(Clone)"), 1) << scene;
        EXPECT_EQ(CountObjectsNamed("RoomManager(Clone)"), 1) << scene;
        EXPECT_EQ(CountObjectsNamed("RoomCanvas(Clone)"), 1) << scene;
    }
    LoadAndWait("MenuScene");
    EXPECT_EQ(CountObjectsNamed("RoomManager(Clone)"), 0);
    EXPECT_EQ(CountObjectsNamed("RoomCanvas(Clone)"), 0);
}

TEST_F(SceneFlowTest, EverySceneOfTheRepositoryLoads)
{
    LoadMenu();
    WaitForMenu();
    const Development::ISceneRepository& scenes = SceneLoader::Instance()->GetSceneRepository();
    // The scene lists are read from the mock repository, so the cast throws std::bad_cast if the
    // loader uses another kind. The loop goes over pointers to avoid copying the lists.
    for (const auto* list : {&dynamic_cast<const Development::MockSceneRepository&>(scenes).DmScenes,
                             &dynamic_cast<const Development::MockSceneRepository&>(scenes).BrScenes}) {
        for (const std::string& scene : *list) {
            LoadAndWait(scene);
            EXPECT_EQ(GetRuntime().GetActiveScene().GetName(), scene);
            // Each listed scene must bring at least one object tagged as a spawn point, besides
            // becoming the active scene.
            EXPECT_FALSE(GetRuntime().FindObjectsWithTag("SpawnPoint").empty()) << scene;
        }
    }
}
