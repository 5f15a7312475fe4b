#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

#define THICKET_REMOTE_SETTINGS(X)                                                                                     \
    X(int, ShowRateUsLabelEvery, showRateUsLabelEveryDefault, ShowRateUsLabelEveryKey,                                 \
      "Config_RemoteSettings_showRateUsLabelEvery")

namespace Development::Services {

// Every how many finished games the rate-us panel is offered. Copies its
// default at creation; a duplicate removes its whole scene object.
class RemoteSettingsRepository : public Tuning::Repository<RemoteSettingsRepository, Tuning::CreationWholeObject> {
    THICKET_TUNED_VALUES(RemoteSettingsRepository, THICKET_REMOTE_SETTINGS)
};

} // namespace Development::Services
