#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace Engine {

// A one-line text entry. A click (or ActivateInputField) starts editing:
// while it has the selection, the characters typed each frame are added up to
// CharacterLimit characters (characters, not bytes; 0 is no limit),
// Backspace removes the last one (held, it repeats), Enter submits and ends
// editing, Escape ends editing, and a press anywhere else ends editing too.
// Its text shows through TextComponent, with a blinking caret while editing;
// Placeholder shows while it is empty and not being edited.
class InputField : public ComponentOf<InputField, Selectable> {
public:
    int CharacterLimit = 0;
    Ref<Text> TextComponent;
    Ref<Graphic> Placeholder;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;

    template <class F>
    static void Fields(F& f)
    {
        Selectable::Fields(f);
        f("Text", &InputField::text);
        f("CharacterLimit", &InputField::CharacterLimit);
        f("TextComponent", &InputField::TextComponent);
        f("Placeholder", &InputField::Placeholder);
    }

    const std::string& GetText() const { return text; }
    // Cut to the character limit; raises OnValueChanged when the text changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends editing (raising OnEndEdit) when it was editing.
    void DeactivateInputField();
    // The next character typed replaces the whole text (Backspace clears it).
    void SelectAll();

    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;

protected:
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static constexpr float RepeatDelay = 0.5f;
    static constexpr float RepeatInterval = 0.05f;
    static constexpr float CaretPeriod = 1.0f;

    void ReadKeyboard();
    bool BackspaceDue();
    void Erase();
    void Type(std::string_view typed);
    void EndEdit();
    void Show();

    std::string text;
    std::string shown;
    bool focused = false;
    bool allSelected = false;
    float backspaceHeld = 0.0f;
    float nextRepeat = 0.0f;
    float caretTime = 0.0f;
};

} // namespace Engine
