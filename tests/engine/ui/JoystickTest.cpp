/*
 * Drives a Joystick with scripted touches, keys, mouse and gamepad states and checks its
 * direction, its tap and hold events and where its base and knob end up. The main fixture builds
 * one stick and counts frames; a test queues input on the script, runs a frame so that the stick
 * sees it, then reads the result. Hold events are logged by frame number, so their timing is
 * checked in whole frames. Other fixtures add parameter tables for directions and taps, a
 * component that reads the stick while the frame is stepping, and desktop input.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/Joystick.h"

#include <cmath>
#include <vector>

namespace {

using Engine::Joystick;
using Engine::Key;
using Engine::Vector2;

constexpr Vector2 BaseCentre{200, 200};
constexpr float HalfBase = 100; // the base is 200 x 200

// A move stick: the left half of the screen is its zone, its base sits at
// (200, 200). Dead zone 0.2, hold delay 0.31 s, at 60 frames a second.
class JoystickTest : public Testing::UiFixture {
protected:
    JoystickTest()
    {
        Engine::Canvas& canvas = MakeCanvas();
        Engine::RectTransform& zone = MakeElement("MoveZone", *canvas.GetSceneObject(), {0, 0}, {});
        // Stretched anchors with a zero size make the zone exactly the left half: x from 0 to 640
        // over the full height of 720.
        zone.SetAnchors({0, 0}, {0.5f, 1});
        stick = &zone.GetSceneObject()->AddComponent<Joystick>();
        base = &MakeImage("Base", *zone.GetSceneObject(), {0, 0}, {200, 200}, BaseCentre);
        knob = &MakeImage("Knob", *base->GetSceneObject(), {0.5f, 0.5f}, {80, 80});
        stick->Background = base->GetComponent<Engine::RectTransform>();
        stick->Handle = knob->GetComponent<Engine::RectTransform>();
        stick->Placement = Engine::JoystickPlacement::Fixed;
        stick->SetDeadZone(0.2f);
        stick->HoldDelay = 0.31f; // between 18 and 19 frames
        stick->OnTap.Add(&taps, &Testing::ClickCounter::Hear);
        stick->OnHold.Add([this] { holdFrames.push_back(frame); });
        // Called from this constructor, it resolves to this class's own Frame(), so tests start
        // with `frame` at 1.
        Frame();
    }

    void Frame() override
    {
        // Counted before the step, so a hold event raised during it logs this frame's own number.
        // Frames() reaches this override too, because Frame() is virtual.
        ++frame;
        UiFixture::Frame();
    }

    // Down at the base's centre, then at `offset` half-sizes from it.
    void PressAt(const Vector2& offset)
    {
        Script().Press(0, BaseCentre);
        Frame();
        MoveTo(offset);
    }
    void MoveTo(const Vector2& offset)
    {
        // An offset of 1 is 100 pixels, the base's edge; {0.5, 0} lands at (250, 200).
        Script().MoveTo(0, BaseCentre + offset * HalfBase);
        Frame();
    }
    void Release()
    {
        Script().Release(0);
        Frame();
    }

    Joystick* stick = nullptr;
    Engine::Image* base = nullptr;
    Engine::Image* knob = nullptr;
    Testing::ClickCounter taps;
    std::vector<int> holdFrames;
    int frame = 0;
};

void ExpectNear(const Vector2& actual, const Vector2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

struct DirectionCase {
    const char* Case;
    Vector2 Offset; // half base sizes from the centre
    Vector2 Direction;
};

class JoystickDirectionTest : public JoystickTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(JoystickDirectionTest, DirectionIsTheOffsetOverHalfTheBaseCappedAtLengthOne)
{
    PressAt(GetParam().Offset);
    ExpectNear(stick->Direction(), GetParam().Direction);
    EXPECT_LE(stick->Direction().Magnitude(), 1.0f + 1e-5f);
}

// An offset longer than 1 is scaled back to length 1 with its angle kept: {3, 4} has length 5 and
// gives {0.6, 0.8}. {0.05, 0.1} is about 0.11 long, inside the dead zone of 0.2, and still comes
// through unchanged, since the dead zone does not shape Direction().
INSTANTIATE_TEST_SUITE_P(Cases, JoystickDirectionTest,
                         ::testing::Values(DirectionCase{"Halfway", {0.5f, 0}, {0.5f, 0}},
                                           DirectionCase{"InsideTheDeadZoneNotZeroed", {0.05f, 0.1f}, {0.05f, 0.1f}},
                                           DirectionCase{"AtTheRim", {0, -1}, {0, -1}},
                                           DirectionCase{"BeyondTheRim", {2, 0}, {1, 0}},
                                           DirectionCase{"BeyondTheRimDiagonally", {3, 4}, {0.6f, 0.8f}},
                                           DirectionCase{"FarDownLeft", {-6, -8}, {-0.6f, -0.8f}},
                                           DirectionCase{"AtTheCentre", {0, 0}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.Case); });

TEST_F(JoystickTest, EachAxisIsDividedByItsOwnHalfSize)
{
    // The half sizes become 100 and 50, so 25 pixels on both axes read as 0.25 and 0.5.
    base->GetComponent<Engine::RectTransform>()->SizeDelta = {200, 100};
    Frame();
    Script().Press(0, BaseCentre);
    Frame();
    Script().MoveTo(0, BaseCentre + Vector2{25, 25});
    Frame();
    ExpectNear(stick->Direction(), {0.25f, 0.5f});
}

TEST_F(JoystickTest, TheKnobFollowsTheFingerAndRecentresAtRelease)
{
    // The finger goes 300 pixels out, but the direction is capped at 1, so the knob moves 1 x 0.5
    // x 100 = 50 pixels.
    stick->SetHandleRange(0.5f);
    PressAt({3, 0});
    Frame();
    EXPECT_NEAR(knob->GetComponent<Engine::RectTransform>()->GetScreenRect().Center().x, BaseCentre.x + 50, 1e-3f);
    Release();
    // Direction and press state have to clear in the release frame itself; the knob's rectangle is
    // read after one more.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_FALSE(stick->IsPressed());
    Frame();
    EXPECT_EQ(knob->GetComponent<Engine::RectTransform>()->GetScreenRect().Center(), BaseCentre);
}

TEST_F(JoystickTest, AFloatingStickComesToTheTouchAndGoesBackAtRelease)
{
    stick->Placement = Engine::JoystickPlacement::Floating;
    // Away from the resting base but still inside the zone. The direction starts at zero because
    // the base is brought under the finger; from there 50 pixels over the half size of 100 give
    // 0.5.
    const Vector2 down{450, 400};
    Script().Press(0, down);
    Frame();
    ExpectNear(stick->Direction(), {0, 0});
    Script().MoveTo(0, down + Vector2{0, 50});
    Frame();
    ExpectNear(stick->Direction(), {0, 0.5f});
    EXPECT_EQ(base->GetComponent<Engine::RectTransform>()->GetScreenRect().Center(), down);
    Release();
    Frame();
    EXPECT_EQ(base->GetComponent<Engine::RectTransform>()->GetScreenRect().Center(), BaseCentre);
}

TEST_F(JoystickTest, ATouchOutsideItsZoneLeavesItAlone)
{
    // The zone ends at x = 640.
    Script().Press(0, {900, 200});
    Frame();
    EXPECT_FALSE(stick->IsPressed());
}

struct TapCase {
    const char* Case;
    int HeldFrames;        // frames from the press frame on, before the release frame
    Vector2 ReleaseOffset; // half base sizes from the centre
    Vector2 Detour;        // where the finger went on the way
    bool Taps;
};

class JoystickTapTest : public JoystickTest, public ::testing::WithParamInterface<TapCase> {};

// The tap timer at release is the held frames times 1/60 s; MaxTapTime is 0.2 s.
TEST_P(JoystickTapTest, AShortPressReleasedInsideTheDeadZoneTaps)
{
    const TapCase& tap = GetParam();
    Script().Press(0, BaseCentre);
    Frame();
    // The detour gets a frame of its own, so the stick really sees the finger there before it
    // comes back.
    Script().MoveTo(0, BaseCentre + tap.Detour * HalfBase);
    Frame();
    // The press and the detour have used two of the held frames, hence the start at 2. A case
    // needs HeldFrames of at least 3, or the finger would not reach ReleaseOffset.
    for (int i = 2; i < tap.HeldFrames; ++i) {
        Script().MoveTo(0, BaseCentre + tap.ReleaseOffset * HalfBase);
        Frame();
    }
    Release();
    EXPECT_EQ(taps.Count, tap.Taps ? 1 : 0);
}

// Time and place at release decide together: 11 frames are 0.183 s and tap, 30 frames are 0.5 s
// and do not. The dead zone's edge at 0.2 already counts as outside. A swipe to 0.9 that returns
// to 0.1 still taps, because where the finger went in between is not held against it.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickTapTest,
                         ::testing::Values(TapCase{"QuickAtTheCentre", 3, {0, 0}, {0, 0}, true},
                                           TapCase{"QuickInsideTheDeadZone", 3, {0.15f, 0}, {0.15f, 0}, true},
                                           TapCase{"QuickOutsideTheDeadZone", 3, {0.5f, 0}, {0.5f, 0}, false},
                                           TapCase{"QuickAtTheDeadZonesEdge", 3, {0.2f, 0}, {0.2f, 0}, false},
                                           TapCase{"SwipedOutAndBackQuickly", 4, {0.1f, 0}, {0.9f, 0}, true},
                                           TapCase{"JustUnderMaxTapTime", 11, {0, 0}, {0, 0}, true},
                                           TapCase{"Held", 30, {0, 0}, {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.Case); });

TEST_F(JoystickTest, HoldEventsBeginOnceHoldDelayHasPassedSinceTheStickWasEnabled)
{
    // Switching the stick off and on restarts the hold timer, which also runs without a press, so
    // the count below has a known start.
    stick->SetEnabled(false);
    stick->SetEnabled(true);
    const int enabledAt = frame;
    Script().Press(0, BaseCentre);
    Frames(40);
    ASSERT_FALSE(holdFrames.empty());
    // The hold timer passes 0.31 s at the 19th frame after enabling (19 / 60 = 0.317 s).
    EXPECT_EQ(holdFrames.front(), enabledAt + 19);
    EXPECT_EQ(holdFrames.size(), 40u - 18u); // every frame from then on
}

TEST_F(JoystickTest, HoldEventsCountFromTheLastReleaseNotFromThePress)
{
    Script().Press(0, BaseCentre);
    Frames(30);
    Release();
    const int releasedAt = frame;
    // The first press lasted 30 frames and logged holds of its own, which would otherwise sit at
    // the front.
    holdFrames.clear();
    Frames(5);
    // This press begins at frame releasedAt + 6. A delay counted from it would end at releasedAt +
    // 24, so the expected + 18 tells the two rules apart.
    Script().Press(0, BaseCentre);
    Frames(30);
    ASSERT_FALSE(holdFrames.empty());
    // The release frame's own step is the first one after the reset.
    EXPECT_EQ(holdFrames.front(), releasedAt + 18);
}

TEST_F(JoystickTest, AfterALongRestAPressHoldsFromItsFirstFrame)
{
    // 60 frames are a second of rest, well past the delay of 0.31 s, so the press has nothing left
    // to wait for.
    Frames(60);
    Script().Press(0, BaseCentre);
    Frame();
    EXPECT_EQ(holdFrames, std::vector<int>{frame});
}

TEST_F(JoystickTest, DisablingItMidPressDropsThePressWithoutATap)
{
    // Released now, at the centre and after two frames, this press would count as a tap.
    PressAt({0, 0});
    stick->SetEnabled(false);
    // The direction has to be zero at once, with no frame in between.
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Release();
    EXPECT_EQ(taps.Count, 0);
}

TEST_F(JoystickTest, TwoFingersWorkTwoSticksAtOnce)
{
    Engine::Canvas& canvas = *GetRuntime().FindObjectOfType<Engine::Canvas>();
    Engine::RectTransform& zone = MakeElement("AimZone", *canvas.GetSceneObject(), {0, 0}, {});
    zone.SetAnchors({0.5f, 0}, {1, 1});
    Joystick& aim = zone.GetSceneObject()->AddComponent<Joystick>();
    Frame();
    Script().Press(0, BaseCentre);
    Script().Press(1, {1000, 300});
    Frame();
    Script().MoveTo(0, BaseCentre + Vector2{50, 0});
    // The direction is measured from where finger 1 landed and not from the zone's centre at (960,
    // 360), so a straight move up gives no x part.
    Script().MoveTo(1, {1000, 300 + 360});
    Frame();
    ExpectNear(stick->Direction(), {0.5f, 0});
    ExpectNear(aim.Direction(), {0, 1}); // no base: the zone's half height
}

// Stands for the character's controller, which steps before the HUD it creates.
class StickReader : public Engine::ComponentOf<StickReader> {
public:
    Joystick* Stick = nullptr;
    Vector2 Seen;

protected:
    // Copies the direction in the middle of the frame, so the later check sees what was known at
    // that moment and not what the stick worked out afterwards.
    void OnFrame() override
    {
        if (Stick != nullptr) {
            Seen = Stick->Direction();
        }
    }
};

// Uses the plain fixture because JoystickTest creates its stick in the constructor, ahead of
// anything a test body could add.
class StickReadingTest : public Testing::UiFixture {};

TEST_F(StickReadingTest, AReaderSteppingBeforeTheStickSeesThisFramesTouch)
{
    // Has to be created before the stick, or the order under test would not occur.
    StickReader& reader = GetRuntime().CreateObject("Controller").AddComponent<StickReader>();
    Engine::Canvas& canvas = MakeCanvas();
    Engine::RectTransform& zone = MakeElement("Zone", *canvas.GetSceneObject(), {0.5f, 0.5f}, {200, 200});
    reader.Stick = &zone.GetSceneObject()->AddComponent<Joystick>();
    reader.Stick->Placement = Engine::JoystickPlacement::Fixed;
    Frame();
    Script().Press(0, ScreenCentre());
    Frame();
    Script().MoveTo(0, ScreenCentre() + Vector2{50, 0});
    Frame();
    // With no Background set, the zone's half size of 100 applies: 50 / 100 = 0.5.
    ExpectNear(reader.Seen, {0.5f, 0});
}

class DesktopStickTest : public JoystickTest {};

TEST_F(DesktopStickTest, MovementKeysHoldTheMoveStickAtFullLength)
{
    stick->Role = Engine::JoystickRole::Move;
    Script().KeyDown(Key::W);
    Frame();
    ExpectNear(stick->Direction(), {0, 1});
    EXPECT_TRUE(stick->IsPressed());
    Script().KeyDown(Key::Right);
    Frame();
    // Two keys together give a unit diagonal, about 0.707 on both axes, and not a length of 1.41.
    // Letters and arrow keys may be mixed.
    ExpectNear(stick->Direction(), Vector2{1, 1}.Normalized());
    Script().KeyUp(Key::W);
    Script().KeyUp(Key::Right);
    Frame();
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(taps.Count, 0);
}

TEST_F(DesktopStickTest, TheRightMouseButtonAimsFromTheScreensMiddle)
{
    stick->Role = Engine::JoystickRole::Aim;
    Script().PressMouse(Engine::TouchSource::MouseRight, ScreenCentre() + Vector2{90, 0});
    Frame();
    ExpectNear(stick->Direction(), {0.5f, 0}); // a quarter of 720 is full length
    // 400 pixels is beyond the 180 that mean full length, so the result is capped at 1.
    Script().PointMouse(ScreenCentre() + Vector2{0, -400});
    Frame();
    ExpectNear(stick->Direction(), {0, -1});
    Script().ReleaseMouse(Engine::TouchSource::MouseRight);
    Frame();
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(taps.Count, 0); // a swipe, not a tap
}

TEST_F(DesktopStickTest, SpaceTapsTheAimStickAndHeldItHolds)
{
    stick->Role = Engine::JoystickRole::Aim;
    Script().KeyDown(Key::Space);
    Frame();
    Script().KeyUp(Key::Space);
    Frame();
    EXPECT_EQ(taps.Count, 1);
    // The release before this restarted the hold timer, so the key stays down for 40 frames, or
    // 0.67 s, to get past the delay.
    Script().KeyDown(Key::Space);
    Frames(40);
    EXPECT_FALSE(holdFrames.empty());
}

TEST_F(DesktopStickTest, GamepadSticksDriveBothSticks)
{
    stick->Role = Engine::JoystickRole::Move;
    Engine::GamepadState pad;
    pad.Connected = true;
    pad.LeftStick = {0.1f, 0.1f}; // resting: inside the pad's own dead zone
    Script().SetGamepad(pad);
    Frame();
    EXPECT_FALSE(stick->IsPressed());
    pad.LeftStick = {0.6f, 0};
    Script().SetGamepad(pad);
    Frame();
    ExpectNear(stick->Direction(), {0.6f, 0});

    // The same stick in its other role now follows the right pad stick. Aiming stretches 0.5 to
    // full length, while moving kept 0.6 as it was.
    stick->Role = Engine::JoystickRole::Aim;
    pad.LeftStick = {};
    pad.RightStick = {0, -0.5f};
    Script().SetGamepad(pad);
    Frame();
    ExpectNear(stick->Direction(), {0, -1});
}

TEST_F(DesktopStickTest, AFingerOnTheStickComesBeforeTheKeys)
{
    stick->Role = Engine::JoystickRole::Move;
    Script().KeyDown(Key::W);
    PressAt({0.5f, 0});
    // W alone would give {0, 1}, so this value has to come from the finger.
    ExpectNear(stick->Direction(), {0.5f, 0});
}

} // namespace
