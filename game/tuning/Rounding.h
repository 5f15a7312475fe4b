#pragma once

namespace Development::Tuning {

// The game's rounding of fractional damage, rewards and counts: to the nearest
// integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Values beyond the
// integer range saturate and not-a-number gives 0, so a wild remote value
// cannot make the conversion undefined.
int RoundHalfToEven(float value);

} // namespace Development::Tuning
