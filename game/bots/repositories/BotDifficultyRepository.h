#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// A bot's aiming error falls from AccuracyMax to AccuracyMin over
// TimeForAccuracyLerp whole seconds.
#define THICKET_BOT_DIFFICULTY(X)                                                                                      \
    X(float, AccuracyMin, accuracyMinDefault, AccuracyMinKey, "Bots_BotDifficulty_accuracyMin")                        \
    X(float, AccuracyMax, accuracyMaxDefault, AccuracyMaxKey, "Bots_BotDifficulty_accuracyMax")                        \
    X(int, TimeForAccuracyLerp, timeForAccuracyLerpDefault, TimeForAccuracyLerpKey,                                    \
      "Bots_BotDifficulty_timeForAccuracy")

namespace Development::Bots::Repositories {

// Copies its defaults at creation; a duplicate removes only its own component.
class BotDifficultyRepository : public Tuning::Repository<BotDifficultyRepository, Tuning::CreationOwnComponent> {
    THICKET_TUNED_VALUES(BotDifficultyRepository, THICKET_BOT_DIFFICULTY)
};

} // namespace Development::Bots::Repositories
