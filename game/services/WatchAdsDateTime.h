#pragma once

#include "engine/platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Development::Services {

// When the next advertisement of each currency becomes available, kept in
// "WatchAdsDateTime.xml": the root WatchAdsDateTime (with the xsi and xsd
// namespaces), then GemsAdsTime and CoinsAdsTime as local XML Schema
// dateTimes with their offset.
struct WatchAdsDateTime {
    static constexpr std::string_view WatchAdsFileName = "WatchAdsDateTime";
    static constexpr size_t MaxBytes = 64 * 1024;

    // Hard coins.
    Engine::DateTime GemsAdsTime;
    // Soft coins.
    Engine::DateTime CoinsAdsTime;

    // Both times at the earliest date when the file is missing or damaged (a
    // damaged one is kept aside with a warning).
    static WatchAdsDateTime Load(std::string_view fileName = WatchAdsFileName);
    // Replaces the file at once; throws FileError.
    void Save(std::string_view fileName = WatchAdsFileName) const;

    std::string ToText() const;
    // Throws FileFormatError naming `source` when the text is not such a file.
    static WatchAdsDateTime Parse(std::string_view text, const std::string& source);
};

} // namespace Development::Services
