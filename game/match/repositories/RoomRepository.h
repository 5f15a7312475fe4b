/*
 * Lists the ten bot fractions once, as rows of a macro, and builds the repository from that list.
 * Each row gives a type, an accessor name, the names of a default and a key, and the key's text; X
 * stands for whatever macro the list is applied to. The key numbers follow one order in both level
 * bands: easy, easy2, middle, middle2, hard. Each line of the list but the last must end in its
 * backslash, and a // comment among them would swallow the rows below it, because lines are joined
 * before comments are removed.
 */
#pragma once

#include "game/tuning/Repository.h"
#include "game/tuning/TunedValues.h"

// The fractions (0 to 1) of a room's bots at each difficulty: the low levels
// serve profile levels 0 to 19, the high levels 20 and above.
#define THICKET_ROOM_VALUES(X)                                                                                         \
    X(float, LowLevelsEasyBotsPercentage, lowLevelsEasyBotsPercentage, LowLevelsEasyBotsPercentageKey,                 \
      "Bots_Room_lowLevelsPercentage_01")                                                                              \
    X(float, LowLevelsEasy2BotsPercentage, lowLevelsEasy2BotsPercentage, LowLevelsEasy2BotsPercentageKey,              \
      "Bots_Room_lowLevelsPercentage_02")                                                                              \
    X(float, LowLevelsMiddleBotsPercentage, lowLevelsMiddleBotsPercentage, LowLevelsMiddleBotsPercentageKey,           \
      "Bots_Room_lowLevelsPercentage_03")                                                                              \
    X(float, LowLevelsMiddle2BotsPercentage, lowLevelsMiddle2BotsPercentage, LowLevelsMiddle2BotsPercentageKey,        \
      "Bots_Room_lowLevelsPercentage_04")                                                                              \
    X(float, LowLevelsHardBotsPercentage, lowLevelsHardBotsPercentage, LowLevelsHardBotsPercentageKey,                 \
      "Bots_Room_lowLevelsPercentage_05")                                                                              \
    X(float, HighLevelsEasyBotsPercentage, highLevelsEasyBotsPercentage, HighLevelsEasyBotsPercentageKey,              \
      "Bots_Room_highLevelsPercentage_01")                                                                             \
    X(float, HighLevelsEasy2BotsPercentage, highLevelsEasy2BotsPercentage, HighLevelsEasy2BotsPercentageKey,           \
      "Bots_Room_highLevelsPercentage_02")                                                                             \
    X(float, HighLevelsMiddleBotsPercentage, highLevelsMiddleBotsPercentage, HighLevelsMiddleBotsPercentageKey,        \
      "Bots_Room_highLevelsPercentage_03")                                                                             \
    X(float, HighLevelsMiddle2BotsPercentage, highLevelsMiddle2BotsPercentage, HighLevelsMiddle2BotsPercentageKey,     \
      "Bots_Room_highLevelsPercentage_04")                                                                             \
    X(float, HighLevelsHardBotsPercentage, highLevelsHardBotsPercentage, HighLevelsHardBotsPercentageKey,              \
      "Bots_Room_highLevelsPercentage_05")

namespace Development::Match::Repositories {

// The bot mix of a room. Copies its defaults at creation; a duplicate removes
// its whole scene object.
class RoomRepository : public Tuning::Repository<RoomRepository, Tuning::CreationWholeObject> {
    // The list goes in by its bare name: a function-like macro without parentheses is not expanded
    // there, so THICKET_TUNED_VALUES can apply it to row macros of its own. The class adds nothing
    // by hand, so a new fraction starts as a new row.
    THICKET_TUNED_VALUES(RoomRepository, THICKET_ROOM_VALUES)
};

} // namespace Development::Match::Repositories
