#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine {
class Text;
class SceneObject;
} // namespace Engine

namespace Development::Ui {

// Writes what a HUD text shows. A text is written only when its content
// changes, and numbers and short lines are formatted into a buffer on the
// stack, so a steady frame of the HUD touches no heap.
class UiText {
public:
    static constexpr size_t MaxLine = 160;

    static void Set(Engine::Text* text, std::string_view value);
    static void SetNumber(Engine::Text* text, long long value);

    template <class... Args>
    static void Format(Engine::Text* text, fmt::format_string<Args...> format, Args&&... args)
    {
        std::array<char, MaxLine> line{};
        const auto written = fmt::format_to_n(line.data(), line.size(), format, std::forward<Args>(args)...);
        Set(text, std::string_view(line.data(), std::min(line.size(), written.size)));
    }

    // Gives every text on `root` and below it, hidden ones too, room for a
    // MaxLine line, so that writing one later in a match never allocates.
    static void Reserve(const Engine::SceneObject& root);

    // Shows or hides an object when that changes it (null does nothing).
    static void Show(Engine::SceneObject* object, bool shown);
};

} // namespace Development::Ui
