/*
 * Subtracts an absolute amount and refuses a result below zero: 5 less 5 gives 0, 5 less 6 throws.
 */
#include "game/perks/AbsoluteChangeValue.h"

#include <stdexcept>

namespace Development::Abilities::PassivePerks {

float AbsoluteChangeValue::ChangeValue(float t, float value) const
{
    if (t < value) {
        throw std::invalid_argument("value more then t");
    }
    return t - value;
}

} // namespace Development::Abilities::PassivePerks
