/*
 * Edits a line of text from the keyboard while the field is focused. A click selects the field
 * through UiEvents and sets the focus; each frame then applies Backspace, typed characters, and
 * Enter or Escape, in that order. Edits go through SetText, which cuts them to the limit and
 * raises OnValueChanged only for a real change. Show copies the result to the display text, and
 * EndEdit is the one way out of editing.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void InputField::SetText(std::string_view value)
{
    const std::string before = text;
    SetTextWithoutNotify(value);
    // Compared after the cut, so text that the limit trims back to what was there raises nothing.
    if (text != before) {
        OnValueChanged.Raise(text);
    }
}

void InputField::SetTextWithoutNotify(std::string_view value)
{
    text.assign(value);
    if (CharacterLimit > 0) {
        Utf8::Truncate(text, static_cast<size_t>(CharacterLimit));
    }
    Show();
}

void InputField::ActivateInputField()
{
    if (!IsUsable()) {
        return;
    }
    UiEvents::Select(*this, *this);
    // Activating a field already being edited keeps its caret phase and Backspace timing.
    if (!focused) {
        focused = true;
        caretTime = 0.0f;
        backspaceHeld = 0.0f;
    }
    Show();
}

void InputField::DeactivateInputField()
{
    UiEvents::Deselect(*this);
    // Ends the edit even if Deselect did not call OnDeselect; if it did, EndEdit finds the focus
    // gone and returns, so OnEndEdit is not raised twice.
    EndEdit();
}

void InputField::SelectAll()
{
    allSelected = true;
}

void InputField::OnPointerClick(const PointerEvent&)
{
    ActivateInputField();
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::OnEnabled()
{
    Selectable::OnEnabled();
    Show();
}

void InputField::OnFrame()
{
    Selectable::OnFrame();
    if (focused) {
        // Unscaled time keeps the caret blinking when game time is slowed or stopped.
        caretTime += Time::UnscaledDeltaTime();
        ReadKeyboard();
    }
    Show();
}

void InputField::OnDisabled()
{
    Selectable::OnDisabled();
    DeactivateInputField();
}

void InputField::ReadKeyboard()
{
    if (BackspaceDue()) {
        Erase();
    }
    if (!Input::TypedText().empty()) {
        Type(Input::TypedText());
    }
    // Read after the typed text, so characters from the same frame are part of what is submitted.
    // OnSubmit comes before OnEndEdit.
    if (Input::WasKeyPressed(Key::Enter)) {
        OnSubmit.Raise(text);
        DeactivateInputField();
    } else if (Input::WasKeyPressed(Key::Escape)) {
        DeactivateInputField();
    }
}

bool InputField::BackspaceDue()
{
    if (!Input::IsKeyDown(Key::Backspace) && !Input::WasKeyPressed(Key::Backspace)) {
        backspaceHeld = 0.0f;
        return false;
    }
    if (Input::WasKeyPressed(Key::Backspace)) {
        backspaceHeld = 0.0f;
        nextRepeat = RepeatDelay;
        return true;
    }
    backspaceHeld += Time::UnscaledDeltaTime();
    if (backspaceHeld < nextRepeat) {
        return false;
    }
    // A held key erases at the press, then after 0.5, 0.55, 0.6 seconds and so on, at most once
    // per frame. Adding to the due time, not restarting it, lets repeats missed in a long frame
    // follow in the next ones.
    nextRepeat += RepeatInterval;
    return true;
}

void InputField::Erase()
{
    std::string edited = text;
    if (allSelected) {
        edited.clear();
        allSelected = false;
    } else {
        Utf8::RemoveLast(edited);
    }
    SetText(edited);
}

void InputField::Type(std::string_view typed)
{
    std::string edited = allSelected ? std::string() : text;
    // A negative limit is passed as 0, no limit. If nothing is added, the selection stays.
    if (Utf8::AppendTyped(edited, typed, static_cast<size_t>(std::max(CharacterLimit, 0)))) {
        allSelected = false;
        SetText(edited);
    }
}

void InputField::EndEdit()
{
    if (!focused) {
        return;
    }
    // Cleared before the event, so a handler that deactivates the field again does not raise
    // OnEndEdit a second time.
    focused = false;
    allSelected = false;
    Show();
    OnEndEdit.Raise(text);
}

void InputField::Show()
{
    // The caret shows for the first half of each one-second period: on at 0.3, off at 0.7.
    const bool caretOn = focused && std::fmod(caretTime, CaretPeriod) < CaretPeriod * 0.5f;
    shown.assign(text);
    if (caretOn) {
        shown.push_back('|');
    }
    if (Text* display = TextComponent.Get(); display != nullptr && display->Value != shown) {
        display->Value = shown;
    }
    if (Graphic* placeholder = Placeholder.Get()) {
        const bool wanted = text.empty() && !focused;
        if (placeholder->IsEnabled() != wanted) {
            placeholder->SetEnabled(wanted);
        }
    }
}

} // namespace Engine
