/*
 * Builds the desktop services from the command-line options and hands each to Services, which owns
 * it from then on. The data folder is settled early because the store, analytics, purchases and
 * clipboard all take their file paths from it.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/FileClipboard.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/HeadlessRewardedAds.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/LocalInAppPurchases.h"
#include "engine/platform/LogUrlOpener.h"
#include "engine/platform/ProbingReachability.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/TestReachability.h"

namespace Engine {

namespace {

std::unique_ptr<IReachability> MakeReachability(bool probe)
{
    if (probe) {
        return std::make_unique<ProbingReachability>();
    }
    // ProbingReachability starts a probe as soon as it is created, so a run without probing gets a
    // different object, set to None.
    auto offline = std::make_unique<TestReachability>();
    offline->Set(NetworkReachability::None);
    return offline;
}

} // namespace

void InstallPlatformServices(const PlatformOptions& options)
{
    // Must come before the analytics, which is given Services::Clock(): that call throws while no
    // clock is installed.
    Services::SetClock(std::make_unique<SystemClock>());
    Services::SetCulture(Culture::FromEnvironment());
    const DataFolder folder(options.DataFolder.value_or(DataFolder::DefaultPath()));
    Services::SetData(folder);
    Services::SetStore(std::make_unique<SqliteKeyValueStore>(folder.Path() / SqliteKeyValueStore::FileName));
    // A file named in the options wins over the data folder. With the folder /tmp/a and no file
    // named, the path is /tmp/a/remote-config.json.
    Services::SetRemoteConfig(std::make_unique<FileRemoteConfig>(
        options.RemoteConfigFile.value_or(folder.Path() / FileRemoteConfig::FileName)));
    Services::SetAnalytics(
        std::make_unique<JsonLinesAnalytics>(folder.Path() / JsonLinesAnalytics::FileName, Services::Clock()));
    Services::SetAds(std::make_unique<HeadlessRewardedAds>(options.AdOutcome, options.AdDelay));
    Services::SetPurchases(std::make_unique<LocalInAppPurchases>(folder.Path() / LocalInAppPurchases::FileName));
    Services::SetClipboard(std::make_unique<FileClipboard>(folder.Path() / FileClipboard::FileName));
    Services::SetUrlOpener(std::make_unique<LogUrlOpener>());
    Services::SetReachability(MakeReachability(options.ProbeNetwork));
}

} // namespace Engine
