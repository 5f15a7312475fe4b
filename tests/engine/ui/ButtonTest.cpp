/*
 * Drives a button with scripted touches, mouse buttons and keys, and counts the clicks it raises.
 * Input is queued on the script and takes effect when a frame runs, so the tests alternate between
 * the two and then compare the counter. The fixture puts one 200 x 80 button in the middle of a
 * canvas. A parameterized suite reuses it for arrangements and touch positions that must produce
 * no click.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Text.h"

namespace {

using Engine::Vector2;
using Testing::ClickCounter;

class ButtonTest : public Testing::UiFixture {
protected:
    // The canvas must be declared before the button, since members are initialized in declaration
    // order and the button is built on the canvas.
    ButtonTest() : canvas(MakeCanvas()), button(MakeButton("Play", *canvas.GetSceneObject(), {0.5f, 0.5f}, {200, 80}))
    {
        button.OnClick.Add(&clicks, &ClickCounter::Hear);
    }

    Engine::Canvas& canvas;
    Engine::Button& button;
    ClickCounter clicks;
};

TEST_F(ButtonTest, ATouchDownAndUpOnTheButtonClicksItOnce)
{
    Tap(ScreenCentre());
    Frames(3);
    EXPECT_EQ(clicks.Count, 1);

    // The button reaches 100 units sideways and 40 up and down from its centre, so (99, 39) is one
    // unit inside both edges.
    Tap(ScreenCentre() + Vector2{99, 39}); // just inside a corner
    EXPECT_EQ(clicks.Count, 2);
}

TEST_F(ButtonTest, HeldDownTheButtonClicksOnlyAtRelease)
{
    Script().Press(0, ScreenCentre());
    Frame();
    EXPECT_TRUE(button.IsPressed());
    Frames(30);
    EXPECT_EQ(clicks.Count, 0);
    Script().Release(0);
    Frame();
    EXPECT_EQ(clicks.Count, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, APressAndReleaseInsideOneFrameStillClicks)
{
    // Both events are queued before a frame runs, so the button never sees a frame in which the
    // finger is down.
    Script().Press(0, ScreenCentre());
    Script().Release(0);
    Frames(2);
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(ButtonTest, TheMouseClicksLikeAFingerButOnlyWithItsLeftButton)
{
    Script().PressMouse(Engine::TouchSource::MouseRight, ScreenCentre());
    Frame();
    Script().ReleaseMouse(Engine::TouchSource::MouseRight);
    Frame();
    EXPECT_EQ(clicks.Count, 0);

    Script().PressMouse(Engine::TouchSource::MouseLeft, ScreenCentre());
    Frame();
    Script().ReleaseMouse(Engine::TouchSource::MouseLeft);
    Frame();
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(ButtonTest, ItsShortcutKeyClicksItWhileItIsUsable)
{
    button.Shortcut = Engine::Key::Escape;
    Script().KeyDown(Engine::Key::Escape);
    Frame();
    Frames(2); // held: one click per press
    Script().KeyUp(Engine::Key::Escape);
    // The key goes up and down again within one frame, a fresh press that would make the count 2
    // if the disabled button still listened.
    button.Interactable = false;
    Script().KeyDown(Engine::Key::Escape);
    Frame();
    EXPECT_EQ(clicks.Count, 1);
}

struct MissedClick {
    const char* Case;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // as arguments.
    void (*Arrange)(Testing::UiFixture& fixture, Engine::Canvas& canvas, Engine::Button& button);
    Vector2 Down;
    Vector2 Up;
};

class ButtonMissTest : public ButtonTest, public ::testing::WithParamInterface<MissedClick> {};

TEST_P(ButtonMissTest, ItDoesNotClick)
{
    GetParam().Arrange(*this, canvas, button);
    PressAndRelease(GetParam().Down, GetParam().Up);
    // A second frame gives a late click the chance to show up before the count is checked.
    Frames(2);
    EXPECT_EQ(clicks.Count, 0);
}

void Nothing(Testing::UiFixture&, Engine::Canvas&, Engine::Button&) {}

const Vector2 Centre{640, 360};
// 140 units above the centre, well beyond the button's reach of 40.
const Vector2 Outside{640, 500};

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonMissTest,
    ::testing::Values(
        MissedClick{"NotInteractable", [](auto&, auto&, Engine::Button& b) { b.Interactable = false; }, Centre, Centre},
        MissedClick{"ComponentDisabled", [](auto&, auto&, Engine::Button& b) { b.SetEnabled(false); }, Centre, Centre},
        MissedClick{"ObjectInactive", [](auto&, auto&, Engine::Button& b) { b.GetSceneObject()->SetActive(false); },
                    Centre, Centre},
        MissedClick{"CoveredByALaterSibling",
                    [](Testing::UiFixture& f, Engine::Canvas& c, auto&) {
                        // Added to the canvas after the button and larger than it, so the panel
                        // lies on top and takes the touch.
                        f.MakeImage("Panel", *c.GetSceneObject(), {0.5f, 0.5f}, {400, 400});
                    },
                    Centre, Centre},
        MissedClick{"CoveredByACanvasDrawnLater",
                    [](Testing::UiFixture& f, auto&, auto&) {
                        Engine::Canvas& top = f.MakeCanvas(5);
                        f.MakeImage("Curtain", *top.GetSceneObject(), {0.5f, 0.5f}, {1280, 720});
                    },
                    Centre, Centre},
        MissedClick{"PressedOutsideReleasedOnIt", Nothing, Outside, Centre},
        MissedClick{"PressedOnItReleasedOutside", Nothing, Centre, Outside},
        MissedClick{"TouchOutsideIt", Nothing, Outside, Outside}),
    [](const auto& info) { return std::string(info.param.Case); });

TEST_F(ButtonTest, WhatDoesNotCatchTouchesDoesNotCoverIt)
{
    // The label is as large as the button, so the tap lands on it as well.
    Engine::RectTransform& label = MakeElement("Label", *button.GetSceneObject(), {0.5f, 0.5f}, {200, 80});
    label.GetSceneObject()->AddComponent<Engine::Text>().Value = "PLAY";
    MakeImage("Glass", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 400}).RaycastTarget = false;
    Tap(ScreenCentre());
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(ButtonTest, OfTwoOverlappingButtonsTheTopOneWins)
{
    // Shifted right by 50, the top button spans -50 to 150 around the screen centre and the lower
    // one -100 to 100. An offset of 20 hits both, -80 only the lower.
    Engine::Button& top = MakeButton("Top", *canvas.GetSceneObject(), {0.5f, 0.5f}, {200, 80}, {50, 0});
    ClickCounter topClicks;
    top.OnClick.Add(&topClicks, &ClickCounter::Hear);
    Tap(ScreenCentre() + Vector2{20, 0});  // over both
    Tap(ScreenCentre() + Vector2{-80, 0}); // over the lower one only
    EXPECT_EQ(topClicks.Count, 1);
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(ButtonTest, ATouchOnAChildClicksTheButtonItBelongsTo)
{
    // The icon keeps its default touch handling, so the tap may land on it and the click must
    // still reach the parent button.
    MakeImage("Icon", *button.GetSceneObject(), {0.5f, 0.5f}, {40, 40});
    Tap(ScreenCentre());
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(ButtonTest, ItsTintShowsPressedAndDisabledStates)
{
    const Engine::Image& image = *button.GetComponent<Engine::Image>();
    Script().Press(0, ScreenCentre());
    Frame();
    EXPECT_EQ(image.ShownColor(), button.PressedColor);
    Script().Release(0);
    Frame();
    EXPECT_EQ(image.ShownColor(), button.NormalColor);
    button.Interactable = false;
    Frame();
    EXPECT_EQ(image.ShownColor(), button.DisabledColor);
}

TEST_F(ButtonTest, AClickThatHidesTheButtonEndsCleanly)
{
    // The button is deactivated from inside its own click event, while that event is still being
    // raised. The second tap must then find nothing to click.
    button.OnClick.Add([this] { button.GetSceneObject()->SetActive(false); });
    Tap(ScreenCentre());
    Tap(ScreenCentre());
    EXPECT_EQ(clicks.Count, 1);
}

} // namespace
