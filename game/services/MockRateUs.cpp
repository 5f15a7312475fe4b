/*
 * Writes two coloured lines to the log, the second carrying the rating, and opens no page.
 */
#include "game/services/MockRateUs.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Development::Services {

void MockRateUs::Rate(int rating)
{
    Engine::Log::Info("<color=green>Open Google Play</color>");
    Engine::Log::Info(Engine::Format("<color=green>Rating is {}</color>", rating));
}

} // namespace Development::Services
