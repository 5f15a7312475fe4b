#include "game/tuning/Rounding.h"

#include <cmath>
#include <limits>

namespace Development::Tuning {

int RoundHalfToEven(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // Rounded in double, where every int is exact, so the limits compare truly.
    const double rounded = std::nearbyint(static_cast<double>(value));
    constexpr double Lowest = std::numeric_limits<int>::min();
    constexpr double Highest = std::numeric_limits<int>::max();
    if (rounded <= Lowest) {
        return std::numeric_limits<int>::min();
    }
    if (rounded >= Highest) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(rounded);
}

} // namespace Development::Tuning
