#pragma once

#include "game/services/IRateUs.h"

namespace Development::Services {

// The iOS store page is not written yet: rating fails with std::logic_error.
class IosRateUs final : public IRateUs {
public:
    void Rate(int rating) override;
};

} // namespace Development::Services
