#pragma once

#include "game/shell/Vocabulary.h"

#include <string>

namespace Development::Daily {

class Reward;

// How a reward is shown: its picture's sprite name and its amount line.
class RewardPresentation {
public:
    // "Characters/<name>", "Weapons/<name>", else "Rewards/<RewardType>".
    static std::string Sprite(const Reward& reward);
    // "Icons/SoftCoin" or "Icons/HardCoin"; "" for other kinds.
    static std::string CoinSprite(CoinType coinType);
    // The coin icon of a coin reward, "" for any other.
    static std::string CoinSpriteOf(const Reward& reward);
    // The name for characters and weapons, "Epic key", "Common key", the amount for coins.
    static std::string AmountLine(const Reward& reward);
};

} // namespace Development::Daily
