#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_CALL_OUT_VALUES(X)                                                                                     \
    X(float, KillStreakDuration, killStreakDefaultDuration, KillStreakDurationKey,                                     \
      "Config_CallOut_killStreakDuration")                                                                             \
    X(float, BullsEyeRange, bullsEyeDefaultRange, BullsEyeRangeKey, "Config_CallOut_bullsEyeRange")

namespace Development::Ui::Repositories {

// The kill call-outs: how long a streak lasts without a new kill, and from how
// far a kill counts as a bull's eye. Copies its defaults when it becomes the
// instance; a duplicate removes only its own component.
class CallOutRepository : public Tuning::Repository<CallOutRepository, Tuning::CreationOwnComponent> {
    THICKET_TUNED_VALUES(CallOutRepository, THICKET_CALL_OUT_VALUES)
};

} // namespace Development::Ui::Repositories
