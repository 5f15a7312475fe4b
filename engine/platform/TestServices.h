#pragma once

#include "engine/platform/MemoryAnalytics.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestClock.h"
#include "engine/platform/TestInAppPurchases.h"
#include "engine/platform/TestReachability.h"
#include "engine/platform/TestRemoteConfig.h"
#include "engine/platform/TestRewardedAds.h"

#include <memory>
#include <string_view>

namespace Engine {

// A test's platform: installs the in-memory and test services, an en-US
// culture, a clock standing at 2026-01-05 12:00 +00:00 (a Monday) and a fresh
// temporary data folder, and puts back what was installed before when it goes
// away. Make one per test (a fixture member).
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    MemoryKeyValueStore& Store() { return *store; }
    TestRemoteConfig& RemoteConfig() { return *remoteConfig; }
    MemoryAnalytics& Analytics() { return *analytics; }
    TestRewardedAds& Ads() { return *ads; }
    TestInAppPurchases& Purchases() { return *purchases; }
    MemoryClipboard& Clipboard() { return *clipboard; }
    RecordingUrlOpener& UrlOpener() { return *urlOpener; }
    TestReachability& Reachability() { return *reachability; }
    TestClock& Clock() { return *clock; }
    const std::filesystem::path& DataPath() const { return folder.Path(); }

    // Throws std::out_of_range for a culture name that is not known.
    void SetCulture(std::string_view name);

private:
    struct Previous;

    TemporaryFolder folder;
    std::unique_ptr<Previous> previous;
    MemoryKeyValueStore* store;
    TestRemoteConfig* remoteConfig;
    MemoryAnalytics* analytics;
    TestRewardedAds* ads;
    TestInAppPurchases* purchases;
    MemoryClipboard* clipboard;
    RecordingUrlOpener* urlOpener;
    TestReachability* reachability;
    TestClock* clock;
};

} // namespace Engine
