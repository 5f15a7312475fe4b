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
// regular and bold, and the Font Awesome icons, baked at a few sizes. A text
// is drawn from the smallest baked size at least as large as it asks (scaled
// down), or the largest one scaled up.
class UiFonts {
public:
    // A missing file is logged and replaced by ImGui's built-in font, so text
    // still shows. Returns false when anything was missing.
    bool Load(const FontFiles& files = {});

    ImFont* Text(float size, bool bold) const;
    ImFont* Icons(float size) const;

private:
    // Large type is for titles and numbers, which are bold; icons scale well
    // from one size. This keeps the atlas within 2048 x 2048.
    static constexpr std::array<float, 2> RegularSizes{18.0f, 36.0f};
    static constexpr std::array<float, 3> BoldSizes{18.0f, 36.0f, 72.0f};
    static constexpr std::array<float, 1> IconSizes{48.0f};

    std::array<ImFont*, RegularSizes.size()> regular{};
    std::array<ImFont*, BoldSizes.size()> bold{};
    std::array<ImFont*, IconSizes.size()> icons{};
};

} // namespace Frontend
