/*
 * Checks the global registry through which code reaches the store, clock, ads and other services.
 * Asking for one that is not installed throws an error. TestServices installs a complete set for
 * its lifetime and then puts back the set before it, so instances can be nested as scopes.
 * InstallPlatformServices sets up the desktop versions, whose files are examined after Reset has
 * taken them down.
 */
#include "engine/platform/Services.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestServices.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

using Engine::Services;

TEST(ServicesTest, ServicesNotInstalledAreNamedWhenAskedFor)
{
    // The registry is global, so whatever an earlier test left behind has to go first.
    Services::Reset();
    try {
        Services::Store();
        // Reached only if the call above did not throw.
        FAIL() << "no store should be installed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No key-value store is installed");
    }
    EXPECT_THROW(Services::Clock(), std::logic_error);
    EXPECT_THROW(Services::CurrentCulture(), std::logic_error);
    EXPECT_THROW(Services::Data(), std::logic_error);
}

TEST(ServicesTest, TestServicesInstallTheirOwnAndPutBackThePrevious)
{
    Engine::TestServices outer;
    outer.Store().SetInt("Exp", 1);
    {
        Engine::TestServices inner;
        // Addresses are compared, since equal contents would not show which of the two instances
        // answers.
        EXPECT_EQ(&Services::Store(), &inner.Store());
        EXPECT_FALSE(Services::Store().HasKey("Exp"));
        EXPECT_EQ(Services::Data().Path(), inner.DataPath());
        EXPECT_EQ(&Services::Clock(), &inner.Clock());
    }
    EXPECT_EQ(&Services::Store(), &outer.Store());
    // The value set before the inner scope is still there: the outer store was set aside, not
    // emptied.
    EXPECT_EQ(Services::Store().GetInt("Exp"), 1);
    EXPECT_EQ(&Services::Ads(), &outer.Ads());
    EXPECT_EQ(Services::Data().Path(), outer.DataPath());
}

TEST(ServicesTest, TestServicesStartFromAKnownState)
{
    Engine::TestServices services;
    EXPECT_EQ(Services::Clock().Now(), Engine::DateTime::FromParts(2026, 1, 5, 12, 0, 0));
    EXPECT_EQ(Services::CurrentCulture().Name(), "en-US");
    EXPECT_TRUE(std::filesystem::is_directory(services.DataPath()));
    // Each test thus starts without files from another one.
    EXPECT_TRUE(std::filesystem::is_empty(services.DataPath()));
    EXPECT_EQ(Services::Reachability().Current(), Engine::NetworkReachability::LocalNetwork);
}

TEST(ServicesTest, DesktopServicesLiveInTheDataFolder)
{
    Engine::TemporaryFolder folder;
    Engine::PlatformOptions options;
    // Not created here, so installing the services has to make the folder.
    options.DataFolder = folder.Path() / "data";
    options.RemoteConfigFile = folder.Path() / "tuning.json";
    // Without a probe the answer is a fixed None, as checked below, and the test does not depend
    // on the machine's network.
    options.ProbeNetwork = false;
    std::ofstream(*options.RemoteConfigFile) << R"({"Config_Ad_gamesForAd": 4})";

    Engine::InstallPlatformServices(options);
    Services::Store().SetInt("CountOfGames", 2);
    Services::Store().Save();
    Services::Analytics().Report("level_up", {{"account_level", "2"}});
    // The callback ignores the receipt and does not finish it, so a payment remains to be listed
    // in purchases.json.
    Services::Purchases().Buy("ninja_pack", [](Engine::PurchaseResult, const Engine::PurchaseReceipt&) {});
    EXPECT_EQ(Services::RemoteConfig().GetInt("Config_Ad_gamesForAd", 0), 4);
    EXPECT_EQ(Services::Reachability().Current(), Engine::NetworkReachability::None);
    EXPECT_EQ(Services::Data().Path(), folder.Path() / "data");
    Services::Reset();

    // Read through a store of its own, so the value must have come from the file on disk.
    EXPECT_EQ(Engine::SqliteKeyValueStore(folder.Path() / "data" / "prefs.sqlite").GetInt("CountOfGames"), 2);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "analytics.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "purchases.json"));
}
