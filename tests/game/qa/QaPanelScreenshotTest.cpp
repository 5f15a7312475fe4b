// The match meter's panel through the real executable under Xvfb: with
// --debug-tools the menu's QA button opens it over stored rows; without, the
// button is not there.
#include "tests/support/GameRun.h"

#include "engine/platform/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Rows =
    R"([{"MatchTime":"2026-12-25T14:03:00+00:00","Kills":4,"Time":95.25,"Weapon":"Big Boy","ActivePerk":""},
        {"MatchTime":"2026-12-25T14:20:00+00:00","Kills":7,"Time":181.5,"Weapon":"Siege","ActivePerk":"Shot Boost"}])";

bool IsClearButton(const Testing::Rgb& p)
{
    return p.Near({198, 40, 40}, 12);
}

bool IsRowStripe(const Testing::Rgb& p)
{
    return p.Near({30, 58, 43}, 4);
}

Testing::Picture ClickQa(Testing::GameRun& game, const std::string& tools, const std::string& name)
{
    {
        // The inner block closes the store before the game starts, so the executable opens a
        // database that this connection no longer holds and finds the rows already saved.
        Engine::SqliteKeyValueStore store(game.Folder() / "save" / Engine::SqliteKeyValueStore::FileName);
        store.SetString("MatchMeterRows", Rows);
        store.Save();
    }
    return game.Shoot(tools + " --script '" THICKET_QA_SCRIPTS "/open-qa-panel.txt' --frames 240", name);
}

} // namespace

TEST(QaPanelScreenshotTest, TheDebugToolsShowTheMatchMeterOverTheStoredRows)
{
    Testing::GameRun game;
    const Testing::Picture panel = ClickQa(game, "--debug-tools", "qa-panel.png");
    ASSERT_TRUE(panel.Loaded()) << game.Output();
    // The rectangles are fractions of the picture; the pixel counts are lower limits, not exact
    // areas.
    EXPECT_GT(panel.Count({0.6, 0.25, 0.9, 0.45}, IsClearButton), 500) << "the CLEAR button";
    EXPECT_GT(panel.Count({0.15, 0.25, 0.7, 0.6}, IsRowStripe), 20000) << "two rows";
}

TEST(QaPanelScreenshotTest, WithoutTheDebugToolsThereIsNoPanel)
{
    Testing::GameRun game;
    // The same rows and the same script as with the tools, so the missing flag is the only
    // difference.
    const Testing::Picture menu = ClickQa(game, "", "qa-none.png");
    ASSERT_TRUE(menu.Loaded()) << game.Output();
    EXPECT_EQ(menu.Count({0.0, 0.0, 1.0, 1.0}, IsClearButton), 0);
    // A few menu pixels may fall near the dark stripe colour, so the limit is 500 and not zero,
    // far below the 20000 of two drawn rows.
    EXPECT_LT(menu.Count({0.0, 0.0, 1.0, 1.0}, IsRowStripe), 500);
}
