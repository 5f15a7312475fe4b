/*
 * Checks when the rate-us prompt appears, what each answer does and what survives a restart, using
 * a prompt assembled in code. A typical test sets the interval with EveryMatches, calls LeaveMatch
 * to bring the prompt up, answers through real button clicks and then looks at the panels, the
 * opened links, the last analytics event or the repository. The repository and the match count are
 * shared static state, which the base fixture resets for each test.
 */
#include "tests/game/services/ServicesFixture.h"

#include "engine/platform/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/IosRateUs.h"
#include "game/services/MockRateUs.h"
#include "game/services/RateUsRepository.h"
#include "game/services/RateUsUi.h"
#include "game/shell/GameManager.h"
#include "game/tuning/RemoteSettingsRepository.h"

#include <gmock/gmock.h>

using namespace Development::Services;
using Development::GameManager;

namespace {

// The prompt as the match screen holds it: five stars, the vote and close
// buttons, the vote and thanks panels; hidden until shown.
class RateUsTest : public Testing::ServicesFixture {
public:
    RateUsTest()
    {
        prompt = &GetRuntime().CreateObject("RateUs");
        prompt->SetActive(false);
        // The position in stars is the zero-based star index: stars[0] is one star and stars[4] is
        // five.
        for (int i = 0; i < 5; ++i) {
            Engine::SceneObject& star = GetRuntime().CreateObject("Star", &prompt->GetTransform());
            star.AddComponent<Engine::Image>();
            stars.emplace_back(&star.AddComponent<Engine::Button>());
        }
        Engine::SceneObject& vote = GetRuntime().CreateObject("Vote", &prompt->GetTransform());
        Engine::SceneObject& label = GetRuntime().CreateObject("Label", &vote.GetTransform());
        voteLabel = &label.AddComponent<Engine::Text>();
        voteButton = &vote.AddComponent<Engine::Button>();
        Engine::SceneObject& close = GetRuntime().CreateObject("Close", &prompt->GetTransform());
        closeButton = &close.AddComponent<Engine::Button>();
        votePanel = &GetRuntime().CreateObject("VotePanel", &prompt->GetTransform());
        thanksPanel = &GetRuntime().CreateObject("ThanksPanel", &prompt->GetTransform());
        // The prompt is still inactive here, so all the references below are in place before it is
        // first shown.
        ui = &prompt->AddComponent<RateUsUi>();
        ui->StarsButtons = stars;
        ui->VoteButton = voteButton;
        ui->CloseButton = closeButton;
        ui->VotePanel = votePanel;
        ui->ThanksPanel = thanksPanel;
    }

    // Takes the number of matches between prompts; the tests use 3, -1 for every match and 0 for
    // never. The default is written first so that InitDefault can apply it.
    void EveryMatches(int interval)
    {
        RemoteSettingsRepository::Instance()->showRateUsLabelEveryDefault = interval;
        RemoteSettingsRepository::Instance()->InitDefault();
    }
    // A match left and the statistics screen shown.
    bool LeaveMatch()
    {
        // The count rises before the check, so the first call in a test asks with a GameCount of
        // 1. The result is only whether the prompt is active after a step, so a prompt left open
        // would count as shown again; tests hide it between calls.
        ++GameManager::GameCount;
        ui->CheckAvailableRatePanelState();
        Step();
        return prompt->IsActiveSelf();
    }
    // Takes a star count from 1 to 5, so Vote(4) clicks stars[3]. The parameter hides the member
    // of the same name, hence the explicit this.
    void Vote(int stars)
    {
        this->stars[static_cast<size_t>(stars) - 1]->Click();
        voteButton->Click();
    }
    // Flattens the newest analytics event into one line, the name followed by " key=value" for
    // each parameter in the container's order, so a test can compare the whole event at once.
    // Gives an empty string when nothing was reported.
    std::string LastReport() const
    {
        // Platform() is not const, so the cast is needed to read the events from a const method.
        const auto& events = const_cast<RateUsTest*>(this)->Platform().Analytics().Events();
        if (events.empty()) {
            return "";
        }
        std::string text = events.back().Name;
        for (const auto& [name, value] : events.back().Parameters) {
            text += " " + name + "=" + value;
        }
        return text;
    }

    Engine::SceneObject* prompt = nullptr;
    std::vector<Engine::Ref<Engine::Button>> stars;
    Engine::Button* voteButton = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Text* voteLabel = nullptr;
    Engine::SceneObject* votePanel = nullptr;
    Engine::SceneObject* thanksPanel = nullptr;
    RateUsUi* ui = nullptr;
};

} // namespace

TEST_F(RateUsTest, WithAnIntervalOfThreeThePromptShowsAfterTheThirdAndSixthMatch)
{
    EveryMatches(3);
    std::vector<int> shownAfter;
    // With an interval of 3, counts 1 and 2 stay quiet, 3 shows, 4 and 5 stay quiet, 6 shows and 7
    // is quiet again. Dismissing the prompt without an answer must not stop the later one.
    for (int match = 1; match <= 7; ++match) {
        if (LeaveMatch()) {
            shownAfter.push_back(match);
            ui->HidePanel(); // hidden without an answer
        }
    }
    EXPECT_THAT(shownAfter, ::testing::ElementsAre(3, 6));
}

TEST_F(RateUsTest, AnIntervalOfMinusOneAsksAfterEveryMatchAndZeroNever)
{
    EveryMatches(-1);
    EXPECT_TRUE(LeaveMatch());
    ui->HidePanel();
    EXPECT_TRUE(LeaveMatch());
    ui->HidePanel();
    // Neither prompt above was answered, so the silence that follows comes from the zero interval
    // and not from an earlier vote or close.
    EveryMatches(0);
    EXPECT_FALSE(LeaveMatch());
    EXPECT_FALSE(LeaveMatch());
}

TEST_F(RateUsTest, FourStarsAreRecordedAndThankedWithoutTheStore)
{
    EveryMatches(-1);
    ASSERT_TRUE(LeaveMatch());
    Vote(4);
    EXPECT_TRUE(Platform().UrlOpener().Opened().empty());
    EXPECT_TRUE(RateUsRepository::IsRated());
    // Reads the stored flag by its literal key instead of through the repository, so renaming the
    // key, which would forget the votes players already gave, fails here.
    EXPECT_EQ(Platform().Store().GetInt("IPRA"), 1);
    EXPECT_FALSE(votePanel->IsActiveSelf());
    EXPECT_TRUE(thanksPanel->IsActiveSelf());
    // The reported result is the star count, 4, not the zero-based index 3 of the clicked button.
    EXPECT_EQ(LastReport(), "rate_us account_level=1 show_reason=new_player rate_result=4");
    ui->HidePanel();
    // The interval still asks after every match, so only the recorded vote keeps the prompt
    // hidden.
    EXPECT_FALSE(LeaveMatch());
}

TEST_F(RateUsTest, FiveStarsOpenTheStorePage)
{
    EveryMatches(-1);
    ASSERT_TRUE(LeaveMatch());
    Vote(5);
    EXPECT_THAT(Platform().UrlOpener().Opened(), ::testing::ElementsAre("market://details?id=com.thicket.arena"));
    EXPECT_EQ(LastReport(), "rate_us account_level=1 show_reason=new_player rate_result=5");
}

TEST_F(RateUsTest, ClosingSilencesThePromptForTheRunButNotTheNext)
{
    EveryMatches(-1);
    ASSERT_TRUE(LeaveMatch());
    closeButton->Click();
    EXPECT_FALSE(prompt->IsActiveSelf());
    // Closing is reported as well, with 0 standing for no stars given.
    EXPECT_EQ(LastReport(), "rate_us account_level=1 show_reason=new_player rate_result=0");
    // Both matches would be due at this interval; the close alone holds the prompt back until the
    // repository is reloaded.
    EXPECT_FALSE(LeaveMatch());
    EXPECT_FALSE(LeaveMatch());
    RateUsRepository::Reload(); // the next start of the game
    EXPECT_TRUE(LeaveMatch());
}

TEST_F(RateUsTest, AVoteLastsAcrossRuns)
{
    EveryMatches(-1);
    ASSERT_TRUE(LeaveMatch());
    // Two stars count as rated just as four or five do, and unlike a close the vote is still there
    // after Reload.
    Vote(2);
    ui->HidePanel(); // the thanks panel closed
    RateUsRepository::Reload();
    EXPECT_TRUE(RateUsRepository::IsRated());
    EXPECT_FALSE(LeaveMatch());
}

TEST_F(RateUsTest, StarsFillUpToTheOneChosenAndTheVoteButtonWakesUp)
{
    EveryMatches(-1);
    ASSERT_TRUE(LeaveMatch());
    // Until a star is chosen the vote button cannot be used and its label is faded to a quarter of
    // full opacity.
    EXPECT_FALSE(voteButton->Interactable);
    EXPECT_FLOAT_EQ(voteLabel->Color.a, 0.25f);
    stars[2]->Click();
    EXPECT_EQ(ui->SelectedStar(), 2);
    // The selected index 2 is the third star, so indices 0, 1 and 2 get the filled icon while 3
    // and 4 keep the outline.
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i]->GetComponent<Engine::Image>()->GetIcon(), i <= 2 ? "star" : "star-o");
    }
    EXPECT_TRUE(voteButton->Interactable);
    EXPECT_FLOAT_EQ(voteLabel->Color.a, 1.0f);
    stars[4]->Click(); // a second star changes nothing more on the button
    EXPECT_FLOAT_EQ(voteLabel->Color.a, 1.0f);
}

TEST_F(RateUsTest, AButtonThatIsNoStarIsRefused)
{
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared too. The
    // close button is a real Button but is not in StarsButtons, which gives the index -1 in the
    // text; FAIL is reached only if nothing is thrown.
    try {
        ui->OnClickedStar(closeButton);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Selected index -1 is out of rage of StarsButtons");
    }
}

TEST_F(RateUsTest, TheOtherRateServicesLogOrRefuse)
{
    // The mock's colour tags are part of the expected log text, so both lines must match with
    // their markup.
    MockRateUs().Rate(3);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "<color=green>Open Google Play</color>"));
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Info, "<color=green>Rating is 3</color>"));
    EXPECT_THROW(IosRateUs().Rate(5), std::logic_error);
}
