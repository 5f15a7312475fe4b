/*
 * Gives the base reward an empty payment for derived rewards to override.
 */
#include "game/daily/Reward.h"

namespace Development::Daily {

void Reward::ApplyReward(Profile::PlayerProfile& /*playerProfile*/) const {}

} // namespace Development::Daily
