#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InAppPurchases.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/RewardedAds.h"
#include "engine/platform/UrlOpener.h"

#include <memory>
#include <optional>

namespace Engine {

// Where game code finds the platform services. The app installs the real ones
// at start-up (InstallPlatformServices) and test fixtures their own
// (TestServices). A service asked for before it is installed throws
// std::logic_error naming it. Each Set returns what was installed before.
class Services {
public:
    static IKeyValueStore& Store();
    static IRemoteConfig& RemoteConfig();
    static IAnalytics& Analytics();
    static IRewardedAds& Ads();
    static IInAppPurchases& Purchases();
    static IClipboard& Clipboard();
    static IUrlOpener& UrlOpener();
    static IReachability& Reachability();
    static IClock& Clock();
    static const Culture& CurrentCulture();
    static const DataFolder& Data();

    static std::unique_ptr<IKeyValueStore> SetStore(std::unique_ptr<IKeyValueStore> service);
    static std::unique_ptr<IRemoteConfig> SetRemoteConfig(std::unique_ptr<IRemoteConfig> service);
    static std::unique_ptr<IAnalytics> SetAnalytics(std::unique_ptr<IAnalytics> service);
    static std::unique_ptr<IRewardedAds> SetAds(std::unique_ptr<IRewardedAds> service);
    static std::unique_ptr<IInAppPurchases> SetPurchases(std::unique_ptr<IInAppPurchases> service);
    static std::unique_ptr<IClipboard> SetClipboard(std::unique_ptr<IClipboard> service);
    static std::unique_ptr<IUrlOpener> SetUrlOpener(std::unique_ptr<IUrlOpener> service);
    static std::unique_ptr<IReachability> SetReachability(std::unique_ptr<IReachability> service);
    static std::unique_ptr<IClock> SetClock(std::unique_ptr<IClock> service);
    static std::optional<Culture> SetCulture(std::optional<Culture> culture);
    static std::optional<DataFolder> SetData(std::optional<DataFolder> folder);

    // Removes every service: analytics and the store first (they flush and
    // commit), the clock last. The app calls it before it exits; services left
    // installed at exit are not destroyed.
    static void Reset();
};

} // namespace Engine
