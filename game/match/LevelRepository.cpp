/*
 * Computes the score threshold of a level in closed form, without a loop: level 3 gives 200 * 3 +
 * 25 * 3 * 4 = 900.
 */
#include "game/match/LevelRepository.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Development::Match {

int LevelRepository::GetExpToNewLevel(int level)
{
    if (level <= 0) {
        return 0;
    }
    const int64_t l = level;
    const int64_t total = 200 * l + 25 * l * (l + 1);
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

} // namespace Development::Match
