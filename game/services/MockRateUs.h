#pragma once

#include "game/services/IRateUs.h"

namespace Development::Services {

// Only logs what a store would be asked.
class MockRateUs final : public IRateUs {
public:
    void Rate(int rating) override;
};

} // namespace Development::Services
