/*
 * Exercises the input field, slider, toggle and scroll view through scripted input on a canvas.
 * Each fixture builds its control from scene objects and wires the control's events to lists or
 * counters, so a test can check both the resulting state and which notifications were sent. Input
 * acts when a frame runs, and positions are screen units with y growing upwards from the bottom.
 */
#include "tests/engine/ui/UiFixture.h"

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace {

using Engine::Key;
using Engine::Vector2;

class InputFieldTest : public Testing::UiFixture {
protected:
    InputFieldTest()
    {
        Engine::Canvas& canvas = MakeCanvas();
        Engine::RectTransform& rect = MakeElement("Nickname", *canvas.GetSceneObject(), {0.5f, 0.5f}, {300, 60});
        rect.GetSceneObject()->AddComponent<Engine::Image>();
        field = &rect.GetSceneObject()->AddComponent<Engine::InputField>();
        Engine::RectTransform& label = MakeElement("Label", *rect.GetSceneObject(), {0.5f, 0.5f}, {300, 60});
        field->TextComponent = &label.GetSceneObject()->AddComponent<Engine::Text>();
        // The limit counts characters; the tests below type multi-byte text to tell that apart
        // from bytes.
        field->CharacterLimit = 12;
        field->OnEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        field->OnSubmit.Add([this](const std::string& text) { submitted.push_back(text); });
    }

    void Type(std::string_view text)
    {
        Script().Type(text);
        Frame();
    }
    // Down and up get a frame each, so the field sees a complete key press and no key stays held
    // for the next step.
    void Press(Key key)
    {
        Script().KeyDown(key);
        Frame();
        Script().KeyUp(key);
        Frame();
    }

    Engine::InputField* field = nullptr;
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, TypedTextCountsAgainstTheLimitInCharactersNotBytes)
{
    field->ActivateInputField();
    Type("Жук");
    Type("ЖукЖук");
    Type("Жук-Жук"); // only "Жук" still fits
    // 3 + 6 typed letters leave room for 3 of the last 7 characters. Each Cyrillic letter takes
    // two bytes in UTF-8, which makes 24 bytes for 12 characters.
    EXPECT_EQ(field->GetText(), "ЖукЖукЖукЖук");
    EXPECT_EQ(field->GetText().size(), 24u);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ЖукЖукЖукЖу");
    // Backspace removed one whole letter, leaving 11 characters. One emoji fits, although it takes
    // four bytes, and the second is dropped.
    Type("😀😀");
    EXPECT_EQ(field->GetText(), "ЖукЖукЖукЖу😀");
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreNotTyped)
{
    field->ActivateInputField();
    // The tab and \x01 are control characters. \xC3 opens a two-byte sequence that the bracket
    // does not continue, so only \xC3 is lost; \xE2\x82 is a three-byte sequence missing its end.
    Type("a\tb\x01\xC3(c\xE2\x82");
    EXPECT_EQ(field->GetText(), "ab(c");
}

TEST_F(InputFieldTest, TextSetFromCodeIsCutAtTheLimit)
{
    field->SetText("Это очень длинное имя");
    // Spaces count too: 3 letters, a space, 5 letters, a space and 2 letters make 12.
    EXPECT_EQ(field->GetText(), "Это очень дл");
}

TEST_F(InputFieldTest, OnlyAFocusedFieldTakesTypingAndAClickFocusesIt)
{
    Type("lost");
    EXPECT_EQ(field->GetText(), "");
    Tap(ScreenCentre());
    EXPECT_TRUE(field->IsFocused());
    Type("Rob");
    EXPECT_EQ(field->GetText(), "Rob");
    // Only the first three characters are compared, because the shown text may carry a caret while
    // the field is focused.
    EXPECT_EQ(field->TextComponent->Value.substr(0, 3), "Rob");
}

TEST_F(InputFieldTest, EnterSubmitsAndEndsEditing)
{
    field->ActivateInputField();
    Type("Rob");
    Press(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(submitted, std::vector<std::string>{"Rob"});
    EXPECT_EQ(ended, std::vector<std::string>{"Rob"});
    EXPECT_EQ(field->TextComponent->Value, "Rob"); // no caret once editing ends
}

TEST_F(InputFieldTest, APressElsewhereEndsEditingWithoutSubmitting)
{
    field->ActivateInputField();
    Type("Rob");
    // The field spans 490 to 790 across and 330 to 390 up, so this tap is far outside it.
    Tap({50, 50});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Rob"});
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, WithEverythingSelectedTheFirstCharacterReplacesTheText)
{
    field->SetText("OldName");
    field->ActivateInputField();
    field->SelectAll();
    Type("N");
    EXPECT_EQ(field->GetText(), "N");
}

TEST_F(InputFieldTest, AHeldBackspaceRepeats)
{
    field->SetText("abcdefgh");
    field->ActivateInputField();
    Script().KeyDown(Key::Backspace);
    Frame();
    EXPECT_EQ(field->GetText(), "abcdefg");
    // Holding the key for another 0.66 seconds must delete at least one more character; the exact
    // number is left open.
    FramesFor(0.5f + 0.05f * 3 + 0.01f);
    EXPECT_LT(field->GetText().size(), 7u);
}

class SliderTest : public Testing::UiFixture {
protected:
    SliderTest()
    {
        Engine::Canvas& canvas = MakeCanvas();
        Engine::RectTransform& rect = MakeElement("Volume", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 40});
        rect.GetSceneObject()->AddComponent<Engine::Image>();
        slider = &rect.GetSceneObject()->AddComponent<Engine::Slider>();
        Engine::RectTransform& fill = MakeElement("Fill", *rect.GetSceneObject(), {0, 0}, {});
        // Both anchors sit on the left edge, from bottom to top, so the bar gets its full height
        // from its parent and its width from the slider's value.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.GetSceneObject()->AddComponent<Engine::Image>();
        slider->FillRect = &fill;
        slider->MinValue = 0;
        slider->MaxValue = 10;
        slider->OnValueChanged.Add([this](float value) { changes.push_back(value); });
    }

    Engine::Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingAndDraggingAlongItSetsTheValue)
{
    // The slider runs from x = 440 to 840, so 540 is 100 / 400 = 0.25 of the way and gives 2.5 on
    // the 0 to 10 range.
    Script().Press(0, {540, 360}); // a quarter along
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 2.5f);
    Script().MoveTo(0, {1000, 360}); // beyond the end
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10.0f}));
    // The fill is measured only after one more frame, by which time the new value must have
    // reached its rectangle.
    Frame();
    EXPECT_FLOAT_EQ(slider->FillRect->GetScreenRect().Width, 400.0f);
}

TEST_F(SliderTest, ABarThatOnlyShowsAValueIgnoresTouchesButFollowsItsRange)
{
    slider->Interactable = false;
    slider->SetValue(4);
    // The right end, which would set the value to 10 if the bar accepted touches. SetValue from
    // code works regardless.
    Tap({840, 360});
    EXPECT_FLOAT_EQ(slider->GetValue(), 4.0f);
    slider->MinValue = 2;
    slider->MaxValue = 6; // a new level's span, as the level bar does
    Frames(2);
    // The value stays 4 while the range changes: (4 - 2) / (6 - 2) = 0.5, and half of 400 is a 200
    // wide fill.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider->FillRect->GetScreenRect().Width, 200.0f);
    slider->SetValue(50);
    EXPECT_FLOAT_EQ(slider->GetValue(), 6.0f);
}

TEST_F(SliderTest, WholeNumbersRound)
{
    slider->WholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f);
}

class ToggleTest : public Testing::UiFixture {};

TEST_F(ToggleTest, AClickFlipsItAndItsCheckMark)
{
    Engine::Canvas& canvas = MakeCanvas();
    Engine::Image& box = MakeImage("Sound", *canvas.GetSceneObject(), {0.5f, 0.5f}, {60, 60});
    auto& toggle = box.GetSceneObject()->AddComponent<Engine::Toggle>();
    Engine::Image& mark = MakeImage("Mark", *box.GetSceneObject(), {0.5f, 0.5f}, {40, 40});
    // The mark lies over the box, so it must let the taps through to the toggle beneath.
    mark.RaycastTarget = false;
    toggle.Checkmark = &mark;
    toggle.SetIsOnWithoutNotify(true);
    std::vector<bool> changes;
    toggle.OnValueChanged.Add([&](bool on) { changes.push_back(on); });
    Tap(ScreenCentre());
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.IsEnabled());
    Tap(ScreenCentre());
    // Two entries for two taps: the silent switch to on at the start was not reported.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark.IsEnabled());
}

class ScrollViewTest : public Testing::UiFixture {
protected:
    // A 400 x 300 viewport in the middle of the screen over a 400 x 1000 list.
    ScrollViewTest()
    {
        Engine::Canvas& canvas = MakeCanvas();
        Engine::RectTransform& view = MakeElement("List", *canvas.GetSceneObject(), {0.5f, 0.5f}, {400, 300});
        scroll = &view.GetSceneObject()->AddComponent<Engine::ScrollView>();
        Engine::RectTransform& content = MakeElement("Content", *view.GetSceneObject(), {0, 1}, {400, 1000});
        // Pivot and anchor are both the top left corner, so the list hangs from the viewport's top
        // edge at y = 510, and scrolling down raises it.
        content.Pivot = {0, 1};
        scroll->Content = &content;
        // The row's middle is 50 below the top edge, at y = 460; the far row's is 350 below, at
        // 160.
        row = &MakeButton("Row", *content.GetSceneObject(), {0.5f, 1}, {400, 100}, {0, -50});
        far = &MakeButton("FarRow", *content.GetSceneObject(), {0.5f, 1}, {400, 100}, {0, -350});
        row->OnClick.Add(&rowClicks, &Testing::ClickCounter::Hear);
        far->OnClick.Add(&farClicks, &Testing::ClickCounter::Hear);
        Frame();
    }

    Engine::ScrollView* scroll = nullptr;
    Engine::Button* row = nullptr;
    Engine::Button* far = nullptr;
    Testing::ClickCounter rowClicks;
    Testing::ClickCounter farClicks;
};

TEST_F(ScrollViewTest, ATapOnARowClicksItButADragScrollsInstead)
{
    const Vector2 onRow{640, 460};
    Tap(onRow);
    EXPECT_EQ(rowClicks.Count, 1);
    Script().Press(0, onRow);
    Frame();
    Script().MoveTo(0, onRow + Vector2{0, 30});
    Frame();
    Script().MoveTo(0, onRow + Vector2{0, 80});
    Frame();
    Script().Release(0);
    Frame();
    EXPECT_EQ(rowClicks.Count, 1);
    // The offset equals the finger's whole travel from the press, including the first 30 units.
    EXPECT_FLOAT_EQ(scroll->GetContentOffset().y, 80.0f);
    EXPECT_FALSE(row->IsPressed());
}

TEST_F(ScrollViewTest, ContentOutsideTheViewportIsNeitherTouchedNorDrawn)
{
    // The far row's middle is 350 units down the list, 50 below the viewport.
    Tap({640, 160});
    EXPECT_EQ(farClicks.Count, 0);
    // Scrolling by 300 lifts the far row's middle from 160 to 460, inside the viewport, where the
    // same button now takes the tap.
    scroll->SetContentOffset({0, 300});
    Frame();
    Tap({640, 460});
    EXPECT_EQ(farClicks.Count, 1);
}

TEST_F(ScrollViewTest, TheOffsetStaysWithinTheContent)
{
    scroll->SetContentOffset({0, 5000});
    // The furthest offset is the list's height less the viewport's: 1000 - 300 = 700.
    EXPECT_FLOAT_EQ(scroll->GetContentOffset().y, 700.0f);
    // The mouse is placed over the viewport first. Turning the wheel by a positive amount then
    // scrolls back towards the top.
    Script().PointMouse({640, 360});
    Script().Wheel(2);
    Frame();
    EXPECT_FLOAT_EQ(scroll->GetContentOffset().y, 700.0f - 2 * scroll->ScrollSensitivity);
    scroll->SetContentOffset({-30, -30});
    EXPECT_EQ(scroll->GetContentOffset(), Vector2(0, 0));
}

} // namespace
