#pragma once

#include "game/perks/IChangeValue.h"

namespace Development::Abilities::PassivePerks {

// Scales: t x value.
class RelativeChangeValue : public Interfaces::IChangeValue<float> {
public:
    float ChangeValue(float t, float value) const override { return t * value; }
};

} // namespace Development::Abilities::PassivePerks
