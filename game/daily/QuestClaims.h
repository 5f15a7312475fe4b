#pragma once

#include "game/daily/XmlCallbackSerializer.h"

#include <string>
#include <string_view>

namespace Development::DailyQuests {

// The record of the day's claims in the key-value store: the set's stamp (its
// first quest's start time) and the positions claimed. It is written in the
// same saved step as a claim's payment, so it holds exactly the claims paid,
// whatever became of the quest file.
class QuestClaims {
public:
    static constexpr std::string_view Key = "ClaimedQuests";

    // Empty for an empty set.
    static std::string StampOf(const DailyQuestList& quests);
    // A new set: no claims yet. Writes without saving inside a saved step.
    static void Begin(const DailyQuestList& quests);
    static void Add(const DailyQuestList& quests, int index);
    static bool Contains(const DailyQuestList& quests, int index);
};

} // namespace Development::DailyQuests
