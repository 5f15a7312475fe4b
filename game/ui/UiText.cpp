/*
 * Helpers that compare before they write, so callers can repeat the same value every frame at
 * little cost.
 */
#include "game/ui/UiText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Development::Ui {

void UiText::Set(Engine::Text* text, std::string_view value)
{
    if (text != nullptr && text->Value != value) {
        // assign reuses the room Reserve has made.
        text->Value.assign(value);
    }
}

void UiText::SetNumber(Engine::Text* text, long long value)
{
    Format(text, "{}", value);
}

void UiText::Reserve(const Engine::SceneObject& root)
{
    root.ForEachComponentInChildren<Engine::Text>([](Engine::Text& text) { text.Value.reserve(MaxLine); }, true);
}

void UiText::Show(Engine::SceneObject* object, bool shown)
{
    // Compares the object's own switch, so one under a hidden parent is still set correctly for
    // when the parent shows.
    if (object != nullptr && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

} // namespace Development::Ui
