#include "frontend/UiFonts.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <imgui.h>

#include <filesystem>

namespace Frontend {

namespace {

// Latin with its accents, Cyrillic, general punctuation and the numero sign.
constexpr ImWchar TextRanges[] = {0x0020, 0x017F, 0x0400, 0x052F, 0x2000, 0x206F, 0x2116, 0x2116, 0};
// Titles and big numbers need only Latin-1; it keeps the largest size small.
constexpr ImWchar TitleRanges[] = {0x0020, 0x00FF, 0};
// Font Awesome 4.7's private-use block.
constexpr ImWchar IconRanges[] = {0xF000, 0xF2E0, 0};

ImFont* AddFont(const std::string& path, float size, const ImWchar* ranges, bool& allFound)
{
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        allFound = false;
        ImFontConfig config;
        config.SizePixels = size;
        return atlas.AddFontDefault(&config);
    }
    ImFontConfig config;
    config.OversampleH = 1; // sizes are baked instead, which keeps the atlas small
    config.OversampleV = 1;
    return atlas.AddFontFromFileTTF(path.c_str(), size, &config, ranges);
}

template <size_t N>
ImFont* Pick(const std::array<ImFont*, N>& fonts, const std::array<float, N>& sizes, float size)
{
    for (size_t i = 0; i < N; ++i) {
        if (sizes[i] >= size) {
            return fonts[i];
        }
    }
    return fonts[N - 1];
}

} // namespace

bool UiFonts::Load(const FontFiles& files)
{
    bool allFound = true;
    // OpenGL ES 3 takes any texture height, so the atlas is no taller than its glyphs.
    ImGui::GetIO().Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (size_t i = 0; i < RegularSizes.size(); ++i) {
        regular[i] = AddFont(files.Regular, RegularSizes[i], TextRanges, allFound);
    }
    for (size_t i = 0; i < BoldSizes.size(); ++i) {
        bold[i] = AddFont(files.Bold, BoldSizes[i], BoldSizes[i] > 40.0f ? TitleRanges : TextRanges, allFound);
    }
    for (size_t i = 0; i < IconSizes.size(); ++i) {
        icons[i] = AddFont(files.Icons, IconSizes[i], IconRanges, allFound);
    }
    if (!allFound) {
        Engine::Log::Warning(Engine::Format("Some interface fonts are missing ('{}', '{}', '{}'); the built-in font "
                                            "stands in for them",
                                            files.Regular, files.Bold, files.Icons));
    }
    return allFound;
}

ImFont* UiFonts::Text(float size, bool isBold) const
{
    return isBold ? Pick(bold, BoldSizes, size) : Pick(regular, RegularSizes, size);
}

ImFont* UiFonts::Icons(float size) const
{
    return Pick(icons, IconSizes, size);
}

} // namespace Frontend
