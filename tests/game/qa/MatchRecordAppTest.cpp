// A whole headless match through the real executable: leaving it records the
// meter's row and the boards' statistics in the store.
#include "tests/support/GameRun.h"

#include "engine/platform/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

TEST(MatchRecordAppTest, AMatchLeftIsRecordedForTheMeterAndTheBoards)
{
    Testing::GameRun game;
    ASSERT_EQ(game.Run("--headless --mode deathmatch --seed 3 --leave-after 5 --frames 900"), 0) << game.Output();
    const Engine::SqliteKeyValueStore store(game.Folder() / "save" / Engine::SqliteKeyValueStore::FileName);
    const std::string rows = store.GetString("MatchMeterRows");
    EXPECT_NE(rows.find("\"Weapon\":\"Big Boy\""), std::string::npos) << rows;
    EXPECT_EQ(rows.find("},{"), std::string::npos) << "one row: " << rows;
    EXPECT_TRUE(store.HasKey("PlayerDailyKills"));
    EXPECT_EQ(store.GetInt("PlayerAllTimeLevel", 0), 1);
    EXPECT_NE(game.Output().find("Leaderboards: \"Player\" stands on"), std::string::npos) << game.Output();
}
