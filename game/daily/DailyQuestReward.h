#pragma once

namespace Development::DailyQuests {

// What claiming a quest pays, and whether it was claimed.
struct DailyQuestReward {
    bool Collected = false;
    int QuestCoins = 0;
    int SoftCoins = 0;
};

} // namespace Development::DailyQuests
