/*
 * Copies a small table through the SDL clipboard and expects the identical text back, skipping the
 * test where SDL video cannot start.
 */
#include "frontend/SdlClipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

// The desktop's clipboard takes tab-separated text whole (under Xvfb here).
TEST(SdlClipboardTest, TextCopiedReadsBackWhole)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        GTEST_SKIP() << "no display: " << SDL_GetError();
    }
    SDL_Window* window = SDL_CreateWindow("clipboard", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Frontend::SdlClipboard clipboard;
    // Mixes non-ASCII bytes, tabs, quotes and line breaks, which a careless conversion could
    // alter.
    const std::string table = "\xE2\x84\x96\tTime\tKills\n1\t\"1/5/2026 12:00:00 PM\"\t3\nAvg Kills\t3";
    clipboard.SetText(table);
    EXPECT_EQ(clipboard.GetText(), table);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
