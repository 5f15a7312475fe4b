/*
 * Animates a reward on the screen without changing the profile. Start records the amounts and the
 * current shown values as the base, Step advances them frame by frame, and Finish sets the exact
 * totals, which also removes any overshoot from rounded-up steps.
 */
#include "game/profile/RewardCountUp.h"

#include "game/profile/PlayerProfile.h"
#include "game/tuning/Rounding.h"

#include <algorithm>
#include <cstdint>

namespace Development::Profile {

namespace {

int CeilDiv(int amount, int parts)
{
    return static_cast<int>((static_cast<int64_t>(amount) + parts - 1) / parts);
}

} // namespace

void RewardCountUp::Start(RewardAmount amount, int paid)
{
    counted = amount;
    startCoins = shownCoins;
    startExp = shownExp;
    paidExp = paid;
    // Held at 0 in case the reward exceeds the experience paid up to.
    barExp = std::max(0, paid - amount.Exp);
    counting = true;
}

bool RewardCountUp::Step(float deltaTime)
{
    if (!counting) {
        return false;
    }
    const int coinsLeft = counted.Coins - (shownCoins - startCoins);
    const int expLeft = counted.Exp - (shownExp - startExp);
    // At 30 frames per second, 100 coins and 40 experience step by 4 and 2: frame 21 finds no
    // experience left, and Finish lifts the coins from 80 to 100.
    if (coinsLeft <= 0 || expLeft <= 0) {
        Finish();
        return false;
    }
    const int frameRate = deltaTime > 0.0f ? std::max(1, Tuning::RoundHalfToEven(1.0f / deltaTime)) : 1;
    shownCoins += CeilDiv(counted.Coins, frameRate);
    const int expStep = CeilDiv(counted.Exp, frameRate);
    shownExp += expStep;
    barExp = std::min(paidExp, barExp + expStep);
    return true;
}

void RewardCountUp::Finish()
{
    if (!counting) {
        return;
    }
    shownCoins = startCoins + counted.Coins;
    shownExp = startExp + counted.Exp;
    barExp = paidExp;
    counting = false;
}

int RewardCountUp::BarLevel() const
{
    return PlayerProfile::GetLevelByExp(barExp);
}

} // namespace Development::Profile
