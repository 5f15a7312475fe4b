/*
 * Swaps the global services for test ones and back. The constructor passes each new service to its
 * setter in Services, which returns the one it replaces; that one is kept in Previous, while a
 * plain pointer to the new one serves the accessors. The destructor hands the kept ones back.
 * Nested instances must therefore go away in the reverse order of their making.
 */
#include "engine/platform/TestServices.h"

#include "engine/platform/Services.h"

namespace Engine {

// Owns what the setters gave back until the destructor returns it.
struct TestServices::Previous {
    std::unique_ptr<IKeyValueStore> Store;
    std::unique_ptr<IRemoteConfig> RemoteConfig;
    std::unique_ptr<IAnalytics> Analytics;
    std::unique_ptr<IRewardedAds> Ads;
    std::unique_ptr<IInAppPurchases> Purchases;
    std::unique_ptr<IClipboard> Clipboard;
    std::unique_ptr<IUrlOpener> UrlOpener;
    std::unique_ptr<IReachability> Reachability;
    std::unique_ptr<IClock> Clock;
    std::optional<Culture> CurrentCulture;
    std::optional<DataFolder> Data;
};

namespace {

// Installs a new service, keeps the one it replaces in `previous`, returns the new one.
template <class T, class Interface>
T* Install(std::unique_ptr<Interface> (*set)(std::unique_ptr<Interface>), std::unique_ptr<Interface>& previous)
{
    auto service = std::make_unique<T>();
    // Taken before the move, which leaves the unique_ptr empty; the object itself does not move,
    // so the pointer stays good while Services holds it.
    T* installed = service.get();
    previous = set(std::move(service));
    return installed;
}

} // namespace

TestServices::TestServices() : previous(std::make_unique<Previous>())
{
    Previous& old = *previous;
    // The clock goes in first and comes out last, so the test clock is in place while the other
    // services are swapped.
    clock = Install<TestClock>(&Services::SetClock, old.Clock);
    // The folder is a member, so it exists before this body runs and is destroyed only after the
    // destructor's body has put the old data folder back.
    old.Data = Services::SetData(DataFolder(folder.Path()));
    old.CurrentCulture = Services::SetCulture(Culture::FromName("en-US"));
    store = Install<MemoryKeyValueStore>(&Services::SetStore, old.Store);
    remoteConfig = Install<TestRemoteConfig>(&Services::SetRemoteConfig, old.RemoteConfig);
    analytics = Install<MemoryAnalytics>(&Services::SetAnalytics, old.Analytics);
    ads = Install<TestRewardedAds>(&Services::SetAds, old.Ads);
    purchases = Install<TestInAppPurchases>(&Services::SetPurchases, old.Purchases);
    clipboard = Install<MemoryClipboard>(&Services::SetClipboard, old.Clipboard);
    urlOpener = Install<RecordingUrlOpener>(&Services::SetUrlOpener, old.UrlOpener);
    reachability = Install<TestReachability>(&Services::SetReachability, old.Reachability);
}

TestServices::~TestServices()
{
    Previous& old = *previous;
    // The test service that each setter returns is dropped and so destroyed here; references from
    // the accessors must not be used after this.
    Services::SetAnalytics(std::move(old.Analytics));
    Services::SetStore(std::move(old.Store));
    Services::SetRemoteConfig(std::move(old.RemoteConfig));
    Services::SetAds(std::move(old.Ads));
    Services::SetPurchases(std::move(old.Purchases));
    Services::SetClipboard(std::move(old.Clipboard));
    Services::SetUrlOpener(std::move(old.UrlOpener));
    Services::SetReachability(std::move(old.Reachability));
    Services::SetCulture(std::move(old.CurrentCulture));
    Services::SetData(std::move(old.Data));
    Services::SetClock(std::move(old.Clock));
}

void TestServices::SetCulture(std::string_view name)
{
    // The replaced culture is dropped, because Previous already keeps the one from before the
    // test.
    Services::SetCulture(Culture::FromName(name));
}

} // namespace Engine
