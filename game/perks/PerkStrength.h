#pragma once

namespace Development::Perks {

// A remote strength read into a whole-number field: truncated toward zero, a
// value beyond the int range held at its end and not-a-number read as 0.
int TruncatedStrength(float value);

} // namespace Development::Perks
