/*
 * Checks that loading the menu twice leaves the first profile and settings objects in use, with
 * their values intact.
 */
#include "tests/game/shell/ShellFixture.h"

#include "game/profile/PlayerProfile.h"
#include "game/profile/Settings.h"

using Development::Profile::PlayerProfile;
using Development::Profile::Settings;

namespace {

using MenuProfileTest = Testing::ShellFixture;

} // namespace

TEST_F(MenuProfileTest, TheMenuHoldsOneProfileForTheWholeRun)
{
    LoadMenu();
    WaitForMenu();
    PlayerProfile* profile = GetRuntime().FindObjectOfType<PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(PlayerProfile::Instance(), profile);
    ASSERT_NE(profile->GetKeyRepository(), nullptr);
    Settings* settings = GetRuntime().FindObjectOfType<Settings>();
    ASSERT_NE(settings, nullptr);
    profile->SetSoftCoins(1234);
    profile->SetPlayerNickname("Survivor");

    LoadMenu(); // entering the menu again: its copy of the profile removes itself
    // Gives the removal of the second copy a frame to take effect before objects are counted.
    Step();
    // Counting by name as well as by type also catches an object left behind without its profile
    // component.
    EXPECT_EQ(CountObjectsNamed("PlayerProfile"), 1);
    EXPECT_EQ(GetRuntime().FindObjectsOfType<PlayerProfile>().size(), 1u);
    EXPECT_EQ(GetRuntime().FindObjectOfType<PlayerProfile>(), profile);
    EXPECT_EQ(GetRuntime().FindObjectOfType<Settings>(), settings);
    EXPECT_EQ(PlayerProfile::Instance(), profile);
    EXPECT_EQ(profile->SoftCoins(), 1234);
    EXPECT_EQ(profile->PlayerNickname(), "Survivor");
}
