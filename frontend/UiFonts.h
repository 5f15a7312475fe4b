#pragma once

#include <array>
#include <string>

struct ImFont;

namespace Frontend {

struct FontFiles {
    std::string Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string Icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
};

// The overlay's fonts in the current ImGui context's atlas: DejaVu Sans
// regular and bold, and the Font Awesome icons, each baked at a few sizes.
// A text is drawn from the smallest baked size at least as large as it asks
// (scaled down), so it stays sharp without an atlas per size.
class UiFonts {
public:
    // A missing file is logged and replaced by ImGui's built-in font, so text
    // still shows. Returns false when anything was missing.
    bool Load(const FontFiles& files = {});

    ImFont* Text(float size, bool bold) const;
    ImFont* Icons(float size) const;

private:
    static constexpr std::array<float, 3> TextSizes{18.0f, 36.0f, 72.0f};
    static constexpr std::array<float, 2> IconSizes{36.0f, 72.0f};

    std::array<ImFont*, TextSizes.size()> regular{};
    std::array<ImFont*, TextSizes.size()> bold{};
    std::array<ImFont*, IconSizes.size()> icons{};
};

} // namespace Frontend
