#pragma once

#include <string_view>

namespace Development::Profile {

class PlayerProfile;
struct PlayerMatchResult;

// What one match pays.
struct RewardAmount {
    int Coins = 0;
    int Exp = 0;
    constexpr bool operator==(const RewardAmount&) const = default;
};

// The match reward: soft coins for the time survived and for kills, and
// experience for kills, both scaled up by the in-match level reached.
class MatchReward {
public:
    // round(level / 10) in single precision, halves to even: levels 1-5 give
    // 0, 6-14 give 1, 15-25 give 2, 26-34 give 3, 35-45 give 4.
    static int LevelBonus(int level);
    // time + 30 × (bonus + 1) × kills, held at the 32-bit limit.
    static int CountCoinsReward(int kills, int level, int time);
    // 10 × (bonus + 1) × kills, held at the 32-bit limit.
    static int CountExpReward(int kills, int level);
    // The reward of a result, with the time alive rounded to whole seconds
    // (halves to even); nothing for a match left during its countdown.
    static RewardAmount For(const PlayerMatchResult& result);
    // Adds both amounts to the profile in one saved step (and reports the
    // coins as a soft-currency income from `source`).
    static void Pay(PlayerProfile& profile, RewardAmount amount, std::string_view source);
};

} // namespace Development::Profile
