#include "game/perks/PerkStrength.h"

#include <climits>
#include <cmath>

namespace Development::Perks {

int TruncatedStrength(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exact as a float; every float below it converts without overflow.
    constexpr float Limit = 2147483648.0f;
    if (value >= Limit) {
        return INT_MAX;
    }
    if (value <= -Limit) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace Development::Perks
