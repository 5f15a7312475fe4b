/*
 * Holds the tuned numbers for how far bots notice enemies, how long they wait before firing and
 * how long they stay at each difficulty. A single macro table lists every value once, with its
 * type, the name it is read by, names for its default and its key, and the key's text. The
 * repository class expands that table into its readings, and its two getters choose among the five
 * radius rows or the five delay rows by difficulty. Code such as the rat bot's setup reads a
 * single row directly through the repository's instance, after checking that there is one.
 */
#pragma once

#include "game/shell/Vocabulary.h"
#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// Radii in world units, delays and stage times in seconds. The per-level
// radius and delay add to the bot's default ones.
#define THICKET_BOT_PARAMS(X)                                                                                          \
    X(float, EasyBotReactionRadius, EasyBotDefaultReactionRadius, EasyBotReactionRadiusKey,                            \
      "Bots_BotParams_reactionRadius_01")                                                                              \
    X(float, Easy2BotReactionRadius, Easy2BotDefaultReactionRadius, Easy2BotReactionRadiusKey,                         \
      "Bots_BotParams_reactionRadius_02")                                                                              \
    X(float, MiddleBotReactionRadius, MiddleBotDefaultReactionRadius, MiddleBotReactionRadiusKey,                      \
      "Bots_BotParams_reactionRadius_03")                                                                              \
    X(float, Middle2BotReactionRadius, Middle2BotDefaultReactionRadius, Middle2BotReactionRadiusKey,                   \
      "Bots_BotParams_reactionRadius_04")                                                                              \
    X(float, HardBotReactionRadius, HardBotDefaultReactionRadius, HardBotReactionRadiusKey,                            \
      "Bots_BotParams_reactionRadius_05")                                                                              \
    X(float, RatBotDefaultReactionRadius, ratBotDefaultReactionRadius, RatBotDefaultReactionRadiusKey,                 \
      "Bots_BotParams_reactionRadius_type_02")                                                                         \
    X(float, BotDefaultReactionRadius, botDefaultReactionRadius, BotDefaultReactionRadiusKey,                          \
      "Bots_BotParams_reactionRadius_type_01")                                                                         \
    X(float, EasyBotReactionDelay, EasyBotDefaultReactionDelay, EasyBotReactionDelayKey,                               \
      "Bots_BotParams_reactionDelay_01")                                                                               \
    X(float, Easy2BotReactionDelay, Easy2BotDefaultReactionDelay, Easy2BotReactionDelayKey,                            \
      "Bots_BotParams_reactionDelay_02")                                                                               \
    X(float, MiddleBotReactionDelay, MiddleBotDefaultReactionDelay, MiddleBotReactionDelayKey,                         \
      "Bots_BotParams_reactionDelay_03")                                                                               \
    X(float, Middle2BotReactionDelay, Middle2BotDefaultReactionDelay, Middle2BotReactionDelayKey,                      \
      "Bots_BotParams_reactionDelay_04")                                                                               \
    X(float, HardBotReactionDelay, HardBotDefaultReactionDelay, HardBotReactionDelayKey,                               \
      "Bots_BotParams_reactionDelay_05")                                                                               \
    X(float, BotDefaultReactionDelay, botDefaultReactionDelay, BotDefaultReactionDelayKey,                             \
      "Bots_BotParams_reactionDelay_type_01")                                                                          \
    X(float, TimeFromEasyToEasy2Difficulty, DefaultTimeFromEasyToEasy2Difficulty, TimeFromEasyToEasy2DifficultyKey,    \
      "Bots_BotParams_timeFromEasyToEasy2Difficulty")                                                                  \
    X(float, TimeFromEasy2ToMiddleDifficulty, DefaultTimeFromEasy2ToMiddleDifficulty,                                  \
      TimeFromEasy2ToMiddleDifficultyKey, "Bots_BotParams_timeFromEasy2ToMiddleDifficulty")                            \
    X(float, TimeFromMiddleToMiddle2Difficulty, DefaultTimeFromMiddleToMiddle2Difficulty,                              \
      TimeFromMiddleToMiddle2DifficultyKey, "Bots_BotParams_timeFromMiddleToMiddle2Difficulty")                        \
    X(float, TimeFromMiddle2ToHardDifficulty, DefaultTimeFromMiddle2ToHardDifficulty,                                  \
      TimeFromMiddle2ToHardDifficultyKey, "Bots_BotParams_timeFromMiddle2ToHardDifficulty")

namespace Development::Bots::Repositories {

// How far bots notice enemies and how long they wait before firing, per
// difficulty, and how long they stay at each difficulty. Copies its defaults
// at the first frame; a duplicate removes only its own component.
class BotParamsRepository : public Tuning::Repository<BotParamsRepository> {
    // Each table row becomes a reading named by the row's second column, such as
    // EasyBotReactionRadius(). The getters take pointers to these readings, so the ten per-level
    // rows must stay float: a row of another type would no longer fit the shared pointer type and
    // would not compile. A sixth difficulty needs more than two new rows: the lookup arrays hold
    // exactly five entries, so they must grow too, with the new entry at the enum's position, or
    // the level reads as 0. The access label that follows makes the getters public whatever access
    // the expansion ends with.
    THICKET_TUNED_VALUES(BotParamsRepository, THICKET_BOT_PARAMS)

public:
    // The level's reaction radius; 0 for a value outside the five levels.
    float GetEnemySearchRadius(BotDifficulty difficulty) const;
    // The level's reaction delay; 0 for a value outside the five levels.
    float GetAttackDelay(BotDifficulty difficulty) const;
};

} // namespace Development::Bots::Repositories
