/*
 * Keeps the process's installed services in one set of slots and hands them out by reference. Each
 * getter goes through Require, which throws std::logic_error for an empty slot; each setter swaps
 * the new service in and returns the former one. The slots have no lock, so installing or
 * resetting must not overlap with use on another thread.
 */
#include "engine/platform/Services.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

namespace {

// A slot is empty until its setter fills it. Services are owned through their interfaces, while
// the data folder and the culture are plain values held in optionals.
struct Installed {
    std::unique_ptr<IClock> Clock;
    std::optional<DataFolder> Data;
    std::optional<Culture> CurrentCulture;
    std::unique_ptr<IUrlOpener> UrlOpener;
    std::unique_ptr<IClipboard> Clipboard;
    std::unique_ptr<IReachability> Reachability;
    std::unique_ptr<IRewardedAds> Ads;
    std::unique_ptr<IInAppPurchases> Purchases;
    std::unique_ptr<IRemoteConfig> RemoteConfig;
    std::unique_ptr<IKeyValueStore> Store;
    std::unique_ptr<IAnalytics> Analytics;
};

// Never destroyed: services outliving main would otherwise be torn down after
// the log they write to. Services::Reset is the orderly way out.
Installed& Current()
{
    static auto* installed = new Installed;
    return *installed;
}

// The name completes the message: an empty store slot gives "No key-value store is installed".
template <class T>
T& Require(const std::unique_ptr<T>& service, const char* name)
{
    if (!service) {
        throw std::logic_error(std::string("No ") + name + " is installed");
    }
    return *service;
}

// The same check for the slots that hold a value instead of a pointer.
template <class T>
const T& Require(const std::optional<T>& value, const char* name)
{
    if (!value) {
        throw std::logic_error(std::string("No ") + name + " is installed");
    }
    return *value;
}

} // namespace

// The reference is good only as long as the installed store lives, so it should not be kept across
// SetStore or Reset.
IKeyValueStore& Services::Store()
{
    return Require(Current().Store, "key-value store");
}

IRemoteConfig& Services::RemoteConfig()
{
    return Require(Current().RemoteConfig, "remote configuration");
}

IAnalytics& Services::Analytics()
{
    return Require(Current().Analytics, "analytics service");
}

IRewardedAds& Services::Ads()
{
    return Require(Current().Ads, "advertisement service");
}

IInAppPurchases& Services::Purchases()
{
    return Require(Current().Purchases, "purchase store");
}

IClipboard& Services::Clipboard()
{
    return Require(Current().Clipboard, "clipboard");
}

IUrlOpener& Services::UrlOpener()
{
    return Require(Current().UrlOpener, "address opener");
}

IReachability& Services::Reachability()
{
    return Require(Current().Reachability, "reachability service");
}

IClock& Services::Clock()
{
    return Require(Current().Clock, "clock");
}

const Culture& Services::CurrentCulture()
{
    return Require(Current().CurrentCulture, "culture");
}

const DataFolder& Services::Data()
{
    return Require(Current().Data, "data folder");
}

// Ownership of the former store passes to the caller: dropping the result destroys that store,
// keeping it allows it to be put back later. A null argument empties the slot, and Store() then
// throws.
std::unique_ptr<IKeyValueStore> Services::SetStore(std::unique_ptr<IKeyValueStore> service)
{
    // The new store is in place before the former one can be destroyed, so code run by that
    // destruction already finds the new one.
    return std::exchange(Current().Store, std::move(service));
}

std::unique_ptr<IRemoteConfig> Services::SetRemoteConfig(std::unique_ptr<IRemoteConfig> service)
{
    return std::exchange(Current().RemoteConfig, std::move(service));
}

std::unique_ptr<IAnalytics> Services::SetAnalytics(std::unique_ptr<IAnalytics> service)
{
    return std::exchange(Current().Analytics, std::move(service));
}

std::unique_ptr<IRewardedAds> Services::SetAds(std::unique_ptr<IRewardedAds> service)
{
    return std::exchange(Current().Ads, std::move(service));
}

std::unique_ptr<IInAppPurchases> Services::SetPurchases(std::unique_ptr<IInAppPurchases> service)
{
    return std::exchange(Current().Purchases, std::move(service));
}

std::unique_ptr<IClipboard> Services::SetClipboard(std::unique_ptr<IClipboard> service)
{
    return std::exchange(Current().Clipboard, std::move(service));
}

std::unique_ptr<IUrlOpener> Services::SetUrlOpener(std::unique_ptr<IUrlOpener> service)
{
    return std::exchange(Current().UrlOpener, std::move(service));
}

// Dropping a returned ProbingReachability can wait briefly, because its destructor lets a report
// in progress finish.
std::unique_ptr<IReachability> Services::SetReachability(std::unique_ptr<IReachability> service)
{
    return std::exchange(Current().Reachability, std::move(service));
}

std::unique_ptr<IClock> Services::SetClock(std::unique_ptr<IClock> service)
{
    return std::exchange(Current().Clock, std::move(service));
}

// Passing std::nullopt removes the culture, after which CurrentCulture() throws.
std::optional<Culture> Services::SetCulture(std::optional<Culture> culture)
{
    return std::exchange(Current().CurrentCulture, std::move(culture));
}

// Changes only what Data() returns: services already built with a path from the former folder keep
// that path.
std::optional<DataFolder> Services::SetData(std::optional<DataFolder> folder)
{
    return std::exchange(Current().Data, std::move(folder));
}

// Destroys the services one by one in a fixed order and leaves each slot empty, so a getter called
// afterwards throws until something is installed again. A second call finds nothing to do.
void Services::Reset()
{
    Installed& installed = Current();
    // Goes first, while the other slots are still filled; the clock goes last because the
    // analytics were created with a reference to it.
    installed.Analytics.reset();
    installed.Store.reset();
    installed.RemoteConfig.reset();
    installed.Ads.reset();
    installed.Purchases.reset();
    installed.Reachability.reset();
    installed.Clipboard.reset();
    installed.UrlOpener.reset();
    installed.CurrentCulture.reset();
    installed.Data.reset();
    installed.Clock.reset();
}

} // namespace Engine
