#include "game/services/AdsCountdown.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>

namespace Development::Services {

std::string AdsCountdown(double seconds)
{
    // Whole seconds shown, so a wait of 0.4 s still reads as one to go.
    const auto total = static_cast<long long>(std::ceil(std::max(seconds, 0.0)));
    return Engine::Format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

} // namespace Development::Services
