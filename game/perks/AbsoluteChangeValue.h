#pragma once

#include "game/perks/IChangeValue.h"

namespace Development::Abilities::PassivePerks {

// Takes away: t - value; std::invalid_argument "value more then t" when that
// would go below zero.
class AbsoluteChangeValue : public Interfaces::IChangeValue<float> {
public:
    float ChangeValue(float t, float value) const override;
};

} // namespace Development::Abilities::PassivePerks
