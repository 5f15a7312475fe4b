// The match screens laid out at phone and desktop sizes: in each state of a
// match, every control a finger can reach is clear of the others, and every
// text fits its box in the fonts the game draws with.
#include "tests/game/ui/ScreenFixture.h"

#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "frontend/UiFonts.h"
#include "game/characters/Character.h"
#include "game/match/Room.h"
#include "game/profile/PlayerProfile.h"
#include "game/ui/RoomCanvas.h"

#include <imgui.h>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using Development::RoomMode;
using Engine::ScreenRect;
using Engine::UiLayout;
using Engine::UiNode;

// The size of a window in pixels, as whole numbers for `UiLayout::Update`.
struct WindowSize {
    int Width;
    int Height;
};

// The shapes run from 20:9 (2400x1080) over 16:9 to 4:3 (800x600), so a layout must hold both when
// it is stretched wide and when it is short of width.
constexpr WindowSize Sizes[] = {{2400, 1080}, {1920, 1080}, {1280, 720}, {800, 600}};

// The widest name a player can choose, in the widest letters.
constexpr const char* WidestNickname = "WWWWWWWWWWWW";

// Two boxes overlap when, on both axes, each starts more than half a pixel before the other ends.
// With `a` from 0 to 100, a `b` starting at 100 only touches (100.5 < 100 is false), while a `b`
// starting at 99 overlaps (99.5 < 100).
bool Overlap(const ScreenRect& a, const ScreenRect& b)
{
    constexpr float Touching = 0.5f; // shared edges are not an overlap
    return a.X + Touching < b.X + b.Width && b.X + Touching < a.X + a.Width && a.Y + Touching < b.Y + b.Height &&
           b.Y + Touching < a.Y + a.Height;
}

class MatchScreenLayoutTest : public Testing::ScreenFixture {
public:
    // The order matters: `GetIO()` needs a current ImGui context, and the atlas is built after the
    // fonts are loaded so that their glyphs can be measured without drawing a frame.
    MatchScreenLayoutTest()
    {
        ImGui::CreateContext();
        fonts.Load();
        ImGui::GetIO().Fonts->Build();
    }
    ~MatchScreenLayoutTest() override { ImGui::DestroyContext(); }

    // Every fault of the screen as it stands, at every size.
    std::vector<std::string> Faults(const std::string& state)
    {
        std::vector<std::string> faults;
        for (const WindowSize size : Sizes) {
            // The checks below read `layout.Nodes()`, so the layout must be updated first. The
            // game is not stepped between sizes: all of them judge the same moment of the match.
            layout.Update(GetRuntime(), size.Width, size.Height);
            const std::string where = Engine::Format("{} at {}x{}: ", state, size.Width, size.Height);
            // Without this, a state whose controls are all blocked or missing would pass, as the
            // overlap check finds no fault in an empty list.
            if (ReachableControls().empty()) {
                faults.push_back(where + "no control can be touched");
            }
            for (const std::string& fault : OverlappingControls()) {
                faults.push_back(where + fault);
            }
            for (const std::string& fault : TextsOutOfTheirBoxes()) {
                faults.push_back(where + fault);
            }
        }
        return faults;
    }

private:
    // Controls a touch reaches: those the hit test finds at their own centre.
    std::vector<const UiNode*> ReachableControls() const
    {
        // The pointers lead into the layout's own node list, so they are for use before the next
        // `layout.Update`.
        std::vector<const UiNode*> controls;
        const std::vector<UiNode>& nodes = layout.Nodes();
        for (size_t i = 0; i < nodes.size(); ++i) {
            const UiNode& node = nodes[i];
            if (node.Object->GetComponent<Engine::PointerHandler>() == nullptr || node.Area.Width <= 0.0f) {
                continue;
            }
            const int hit = layout.HitTest(node.Area.Center());
            // A hit on the node or on one of those listed after it up to `End` counts as reaching
            // the control. For node 4 with `End` 7, hits on 4, 5 and 6 count; 3, 7 or a negative
            // index do not.
            if (hit >= static_cast<int>(i) && hit < node.End) {
                controls.push_back(&node);
            }
        }
        return controls;
    }

    // Compares each pair of reachable controls once: `j` starts after `i`, so three controls give
    // (0,1), (0,2) and (1,2). A control lying inside another is reported too if both are
    // reachable.
    std::vector<std::string> OverlappingControls() const
    {
        std::vector<std::string> faults;
        const std::vector<const UiNode*> controls = ReachableControls();
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                if (Overlap(controls[i]->Area, controls[j]->Area)) {
                    faults.push_back(controls[i]->Object->GetName() + " overlaps " + controls[j]->Object->GetName());
                }
            }
        }
        return faults;
    }

    std::vector<std::string> TextsOutOfTheirBoxes() const
    {
        std::vector<std::string> faults;
        for (const UiNode& node : layout.Nodes()) {
            const auto* text = node.Object->GetComponent<Engine::Text>();
            // Wrapped text is left out because the measurement below treats the value as
            // unwrapped, which would make it look far too wide.
            if (text == nullptr || text->Value.empty() || text->Wrap || node.Canvas == nullptr) {
                continue;
            }
            // The node's area is in screen pixels, so the font size is scaled to the screen before
            // it is measured.
            const float size = text->FontSize * node.Scale.y;
            const char* begin = text->Value.data();
            // `FLT_MAX` and 0 switch off the width limit and the wrapping, so `extent.x` is the
            // full width the text wants.
            const ImVec2 extent =
                fonts.Text(size, text->Bold)->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, begin + text->Value.size());
            // The width may run over by one pixel, the height by a quarter of the box and a pixel:
            // a box 200x40 takes text up to 201x51.
            if (extent.x > node.Area.Width + 1.0f || extent.y > node.Area.Height * 1.25f + 1.0f) {
                faults.push_back(Engine::Format("\"{}\" ({}x{}) does not fit {} ({}x{})", text->Value, extent.x,
                                                extent.y, node.Object->GetName(), node.Area.Width, node.Area.Height));
            }
        }
        return faults;
    }

    Frontend::UiFonts fonts;
    UiLayout layout;
};

// One match is played through from countdown to payment, and each `Faults` call judges the state
// the lines before it left behind, so the steps can't be reordered freely. An expected empty list
// makes a failure print the faults themselves.
TEST_F(MatchScreenLayoutTest, EveryBattleRoyaleScreenFitsPhonesAndDesktops)
{
    OpenMenu();
    Development::Profile::PlayerProfile::Instance()->SetPlayerNickname(WidestNickname);
    Room& room = EnterMatch(RoomMode::BattleRoyale, "BR_Tropical");
    EXPECT_EQ(Faults("the countdown"), std::vector<std::string>{});
    StartMatch(room);
    EXPECT_EQ(Faults("the match"), std::vector<std::string>{});

    Screen().PauseButton();
    EXPECT_EQ(Faults("the pause menu"), std::vector<std::string>{});
    Screen().Resume();

    const std::vector<Character*> bots = Bots(room);
    // A bot dies first, so the death of the player is not the only kill in this match when the
    // screen is measured.
    Kill(*bots[0], bots[1]);
    Kill(*room.GetPlayer(), bots[1]);
    EXPECT_EQ(Faults("the killer's name"), std::vector<std::string>{});
    // The extra tenth of a second carries the match past the delay, so the panel is up when it is
    // measured.
    StepSeconds(Screen().GameOverPanelDelay + 0.1f);
    EXPECT_EQ(Faults("the game-over panel"), std::vector<std::string>{});

    Screen().LeaveMatchButton->Click();
    EXPECT_EQ(Faults("the statistics"), std::vector<std::string>{});
    // The statistics are measured twice, on opening and two seconds later, since the payment's
    // text may have another width by then.
    StepSeconds(2.0f);
    EXPECT_EQ(Faults("the payment counted"), std::vector<std::string>{});
}

// Deathmatch offers a respawn instead of ending the player's match, so its death panel needs a
// check of its own.
TEST_F(MatchScreenLayoutTest, TheDeathmatchDeathPanelFitsPhonesAndDesktops)
{
    OpenMenu();
    Development::Profile::PlayerProfile::Instance()->SetPlayerNickname(WidestNickname);
    Room& room = EnterMatch(RoomMode::Deathmatch, "DM_Farm");
    StartMatch(room);
    Kill(*room.GetPlayer(), Bots(room).front());
    Step();
    EXPECT_EQ(Faults("the death panel"), std::vector<std::string>{});
}

} // namespace
