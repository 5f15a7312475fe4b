#pragma once

#include <string>

namespace Development::Services {

// The wait until the next advertisement as hours, minutes and seconds
// ("01:05:09"); a wait of more than a day shows all its hours ("25:00:00"),
// one that is over shows "00:00:00".
std::string AdsCountdown(double seconds);

} // namespace Development::Services
