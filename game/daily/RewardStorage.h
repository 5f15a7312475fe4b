#pragma once

#include "game/daily/RewardCollectInfo.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Development::Daily {

// The daily ladder's record: one entry per day, kept as a JSON array in the
// store under "CRI". Days are counted by collections, not dates; a character
// or weapon day is drawn anew, among what the player does not own, whenever a
// ladder is built, and again when it is read after the player came to own it.
class RewardStorage {
public:
    static constexpr std::string_view CollectInfosKey = "CRI";
    // Characters that never come as a daily reward.
    static constexpr CharacterName NeverDailyRewards[] = {CharacterName::Frank, CharacterName::Kimbo,
                                                          CharacterName::Rob};
    static constexpr int FallbackHardCoins = 100;

    // The record, built first when there is none (or the stored one is
    // damaged). Uncollected days whose character or weapon the player now owns
    // are drawn again and the record stored; collected days keep what they
    // paid.
    std::vector<RewardCollectInfo> GetRewardCollectInfos();
    // Sets Collected on the entry of that day and stores the record. Without
    // `save` the record waits for the next save of the store, which then
    // commits it together with the payment.
    void SetRewardCollectInfo(int day, bool collected, bool save = true);
    // A fresh ladder from the repository's rewards, stored.
    void SetDefaultRewardCollectInfos();

    // Re-target a character or weapon reward to one the player does not own,
    // or replace it by 100 hard coins when there is none.
    void ReplaceReward(std::unique_ptr<Reward>& reward);
    void ReplaceCharacter(std::unique_ptr<Reward>& reward);
    void ReplaceWeapon(std::unique_ptr<Reward>& reward);

    // The first uncollected day, or -1 when all are collected.
    static int GetCurrDay(const std::vector<RewardCollectInfo>& infos);

private:
    std::vector<RewardCollectInfo> BuildLadder();
    bool ReplaceOwned(std::vector<RewardCollectInfo>& infos);
    static void Store(const std::vector<RewardCollectInfo>& infos, bool save = true);
};

} // namespace Development::Daily
