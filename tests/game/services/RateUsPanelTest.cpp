/*
 * Puts the shipped rate-us template, not a hand-built prompt, through one whole five-star vote.
 * The constructor builds the game setup first and then instantiates the template; the test finds
 * the buttons by their paths under that object. It makes the prompt due, clicks a star and then
 * the vote button, and checks the icon, the store link, the thanks panel and the recorded rating.
 */
#include "tests/game/services/ServicesFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/platform/Services.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/services/RateUsRepository.h"
#include "game/services/RateUsUi.h"
#include "game/shell/GameManager.h"
#include "game/tuning/RemoteSettingsRepository.h"

#include <gmock/gmock.h>

using namespace Development::Services;

namespace {

// The shipped prompt, as the match screens make it from its template.
class RateUsPanelTest : public Testing::ServicesFixture {
public:
    RateUsPanelTest() : setup(std::make_unique<Development::GameSetup>(GetRuntime()))
    {
        panel = &GetRuntime().Instantiate(GetRuntime().Templates().Get("Ui/RateUsPanel"));
        ui = panel->GetComponent<RateUsUi>();
    }

    Engine::Button& Child(const char* path) const
    {
        // The path runs from the panel with slashes, as in VotePanel/Star5, and must lead to an
        // object that holds a Button, since each result is dereferenced at once.
        return *panel->GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::Button>();
    }

protected:
    void ReleaseBeforeRuntime() override { setup.reset(); }

    std::unique_ptr<Development::GameSetup> setup;
    Engine::SceneObject* panel = nullptr;
    RateUsUi* ui = nullptr;
};

} // namespace

TEST_F(RateUsPanelTest, TheShippedPromptTakesAFiveStarVote)
{
    // These checks are fatal because the lines below dereference ui and click the fifth star.
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->StarsButtons.size(), 5u);
    EXPECT_FALSE(panel->IsActiveSelf());
    RemoteSettingsRepository* settings = RemoteSettingsRepository::Instance();
    // With -1 the prompt is due after every match, so a GameCount of 1 is enough to show it.
    settings->showRateUsLabelEveryDefault = -1;
    settings->InitDefault();
    Development::GameManager::GameCount = 1;
    ui->CheckAvailableRatePanelState();
    Step();
    ASSERT_TRUE(panel->IsActiveSelf());
    EXPECT_FALSE(Child("VotePanel/Vote").Interactable);
    Child("VotePanel/Star5").Click();
    EXPECT_EQ(Child("VotePanel/Star5").GetComponent<Engine::Image>()->GetIcon(), "star");
    Child("VotePanel/Vote").Click();
    EXPECT_THAT(Platform().UrlOpener().Opened(), ::testing::ElementsAre("market://details?id=com.thicket.arena"));
    EXPECT_TRUE(panel->GetTransform().Find("ThanksPanel")->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(RateUsRepository::IsRated());
}
