#pragma once

#include "game/services/IRateUs.h"

#include <string_view>

namespace Development::Services {

// Opens the game's page in the Android store, whatever the rating.
class AndroidRateUs final : public IRateUs {
public:
    static constexpr std::string_view StoreIdentifier = "com.thicket.arena";
    static constexpr std::string_view StoreAddressPrefix = "market://details?id=";

    void Rate(int rating) override;
};

} // namespace Development::Services
