#pragma once

#include "game/profile/MatchReward.h"

namespace Development::Profile {

// The reward screen's count-up, on a copy: the shown coins and experience
// climb to the amounts paid in about a second while the level bar climbs to
// the profile's experience, which is never touched (it already holds the
// payment). A count-up started during another continues from what is shown.
class RewardCountUp {
public:
    // Counts `amount` up from the shown values; the bar runs from
    // `paidExp` − amount.Exp to `paidExp`.
    void Start(RewardAmount amount, int paidExp);
    // One frame: each amount grows by its whole divided by the frame rate,
    // rounded up; the count ends (at the exact totals) at the first frame that
    // finds either amount used up. False once it has ended.
    bool Step(float deltaTime);
    // Jumps to the end (the screen closed during the count-up).
    void Finish();

    bool IsCounting() const { return counting; }
    int ShownCoins() const { return shownCoins; }
    int ShownExp() const { return shownExp; }
    int BarExp() const { return barExp; }
    int BarLevel() const;

private:
    RewardAmount counted;
    int startCoins = 0;
    int startExp = 0;
    int shownCoins = 0;
    int shownExp = 0;
    int barExp = 0;
    int paidExp = 0;
    bool counting = false;
};

} // namespace Development::Profile
