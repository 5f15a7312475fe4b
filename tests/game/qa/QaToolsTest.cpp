/*
 * Drives the match meter's panel and the on-screen QA timer through their buttons, with components
 * built in code instead of loaded from a scene. Both helpers build an object while it is inactive,
 * fill in its references, then activate it and run a frame, so that startup finds everything in
 * place. The panel reads the meter that the fixture's constructor filled with two rows. The timer
 * stays only if the debug build and the game manager's switch are both on, and removes itself
 * otherwise.
 */
#include "tests/support/RuntimeFixture.h"

#include "engine/platform/TestServices.h"
#include "engine/ui/RectTransform.h"
#include "game/qa/DebugTools.h"
#include "game/qa/MatchMeter.h"
#include "game/qa/MatchMeterUi.h"
#include "game/qa/QaTimer.h"
#include "game/shell/GameManager.h"

#include <gmock/gmock.h>

using Development::Qa::DebugTools;
using Development::Qa::QaTimer;
using Development::Qa::MatchMeter::MatchMeterRowUi;
using Development::Qa::MatchMeter::MatchMeterUi;
using Meter = Development::Qa::MatchMeter::MatchMeter;
using ::testing::ElementsAre;

namespace {

// The meter and its panel with the three buttons and the two average texts.
class MatchMeterPanelTest : public Testing::RuntimeFixture {
public:
    MatchMeterPanelTest()
    {
        meter = &GetRuntime().CreateObject("MatchMeter").AddComponent<Meter>();
        meter->AddMatchRow(2, 12.5f, "Rang", "");
        meter->AddMatchRow(3, 50.0f, "Siege", "Speedster");
    }

    MatchMeterUi& OpenPanel()
    {
        panelObject = &GetRuntime().CreateObject("MatchMeterPanel");
        panelObject->SetActive(false);
        auto& panel = panelObject->AddComponent<MatchMeterUi>();
        // Going through the addresses of the three references lets one loop create and assign a
        // separate child button for each.
        for (Engine::Ref<Engine::Button>* button : {&panel.ResetButton, &panel.CopyAllButton, &panel.CopyAvgsButton}) {
            *button = &GetRuntime().CreateObject("Button", &panelObject->GetTransform()).AddComponent<Engine::Button>();
        }
        // Only the kills text is set; the average time is checked through AvgTimeLabel.
        panel.AvgKills = &GetRuntime().CreateObject("AvgKills").AddComponent<Engine::Text>();
        panelObject->SetActive(true);
        Step();
        return panel;
    }

    Engine::TestServices services;
    Meter* meter = nullptr;
    Engine::SceneObject* panelObject = nullptr;
};

} // namespace

TEST_F(MatchMeterPanelTest, ThePanelListsTheRowsAndTheAverages)
{
    MatchMeterUi& panel = OpenPanel();
    ASSERT_EQ(panel.Rows().size(), 2u);
    EXPECT_THAT(panel.Rows()[0]->Columns(), ElementsAre("05.01 12:00", "2", "12.50", "Rang", "-"));
    EXPECT_THAT(panel.Rows()[1]->Columns(), ElementsAre("05.01 12:00", "3", "50.00", "Siege", "Speedster"));
    EXPECT_EQ(panel.AvgKillsLabel(), "2.5");
    EXPECT_EQ(panel.AvgKills->Value, "2.5");
    // (12.5 + 50) / 2 = 31.25. The panel writes one hour digit and a short fraction, where the
    // clipboard has 00:00:31.2500000.
    EXPECT_EQ(panel.AvgTimeLabel(), "0:00:31.25");
}

TEST_F(MatchMeterPanelTest, TheButtonsClearAndCopy)
{
    MatchMeterUi& panel = OpenPanel();
    panel.CopyAvgsButton->Click();
    EXPECT_EQ(services.Clipboard().GetText(), "Avg Kills\t2.5\nAvg Time\t00:00:31.2500000");
    panel.CopyAllButton->Click();
    EXPECT_THAT(services.Clipboard().GetText(), ::testing::HasSubstr("2\t\"1/5/2026 12:00:00 PM\"\t3\t\"50\""));
    // No frame runs between the click and the checks, so the click itself must clear the meter and
    // refresh the panel.
    panel.ResetButton->Click();
    EXPECT_TRUE(panel.Rows().empty());
    EXPECT_TRUE(meter->GetMatchRows().empty());
    EXPECT_EQ(panel.AvgTimeLabel(), "0:00:00");
}

TEST_F(MatchMeterPanelTest, TheAfternoonShowsOnATwelveHourClock)
{
    // Two hours and three minutes after noon is 14:03, shown as 02:03 with no AM or PM mark.
    services.Clock().AdvanceSeconds(2 * 3600 + 3 * 60);
    EXPECT_EQ(MatchMeterRowUi::TimeOfMatch(services.Clock().Now()), "05.01 02:03");
}

TEST(MatchMeterPanelAloneTest, WithoutAMeterThePanelSaysSoAndStaysInert)
{
    Engine::TestServices services;
    Engine::LogCapture log;
    Engine::Runtime runtime;
    auto& panel = runtime.CreateObject("Panel").AddComponent<MatchMeterUi>();
    runtime.Frame(0.016f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "IMatchMeter component hadn't found"));
    panel.CopyAllToClipboard();
    EXPECT_EQ(services.Clipboard().GetText(), "");
}

namespace {

class QaTimerTest : public Testing::RuntimeFixture {
public:
    // The debug switch is static, so it is turned off here even when a test stops at a failed
    // check.
    ~QaTimerTest() override { DebugTools::SetDebugBuild(false); }

    QaTimer* MakeTimer()
    {
        Engine::SceneObject& tab = GetRuntime().CreateObject("QaTimer");
        tab.SetActive(false);
        tab.AddComponent<Engine::RectTransform>();
        Engine::SceneObject& text = GetRuntime().CreateObject("Timer", &tab.GetTransform());
        Engine::SceneObject& labelObject = GetRuntime().CreateObject("Label", &tab.GetTransform());
        auto& timer = tab.AddComponent<QaTimer>();
        timer.timer = &text.AddComponent<Engine::Text>();
        timer.label = &labelObject.AddComponent<Engine::Button>();
        timer.closeOpenText = &labelObject.AddComponent<Engine::Text>();
        tab.SetActive(true);
        Step();
        // Looked up again instead of returning the local timer: it may have removed itself during
        // the frame, and the search then gives null.
        return GetRuntime().FindObjectOfType<QaTimer>();
    }

    void MakeGameManager(bool enableTimer)
    {
        auto& game = GetRuntime().CreateObject("GameManager").AddComponent<Development::GameManager>();
        // The editor switch, set as the scene file sets it.
        auto set = [&](const char* name, auto member) {
            // Fields may hand over members of several types. The compile-time test leaves in only
            // the bool ones, where the assignment is valid, and the name then picks the switch; a
            // renamed field would match nothing and keep its default.
            if constexpr (std::is_same_v<decltype(member), bool Development::GameManager::*>) {
                if (std::string_view(name) == "enableTimer") {
                    game.*member = enableTimer;
                }
            }
        };
        Development::GameManager::Fields(set);
    }

    Engine::TestServices services;
};

} // namespace

TEST_F(QaTimerTest, WithoutTheDebugToolsTheTimerRemovesItself)
{
    MakeGameManager(true);
    EXPECT_EQ(MakeTimer(), nullptr);
}

TEST_F(QaTimerTest, WithoutTheEditorSwitchTheTimerRemovesItself)
{
    DebugTools::SetDebugBuild(true);
    MakeGameManager(false);
    EXPECT_EQ(MakeTimer(), nullptr);
}

TEST_F(QaTimerTest, TheTimerSlidesOutAndCountsTheSecondsSinceTheScreenAppeared)
{
    DebugTools::SetDebugBuild(true);
    MakeGameManager(true);
    QaTimer* timer = MakeTimer();
    ASSERT_NE(timer, nullptr);
    auto* rect = timer->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition.x, 80.0f);
    timer->label->Click();
    EXPECT_TRUE(timer->IsOpen());
    EXPECT_EQ(rect->AnchoredPosition.x, 320.0f);
    EXPECT_EQ(timer->closeOpenText->Value, "CLOSE");
    services.Clock().AdvanceSeconds(12.345);
    // The text is rewritten in the frame, not by the clock, and 12.345 seconds round to 12.35.
    Step();
    EXPECT_EQ(timer->timer->Value, "12.35");
    timer->label->Click();
    EXPECT_FALSE(timer->IsOpen());
    EXPECT_EQ(rect->AnchoredPosition.x, 80.0f);
    EXPECT_EQ(timer->closeOpenText->Value, "OPEN");
}
