#pragma once

#include "engine/platform/Clock.h"

namespace Engine {

// The operating system's clock and time zone (TZ and /etc/localtime).
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime ToLocal(const DateTime& value) const override;
    DateTime FromLocalWallClock(int64_t wallTicks) const override;
};

} // namespace Engine
