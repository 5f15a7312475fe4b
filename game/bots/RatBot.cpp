/*
 * Lets the base class take its parameters first, then overwrites the reaction radius with the
 * tuned one if the repository exists.
 */
#include "game/bots/RatBot.h"

#include "game/bots/repositories/BotParamsRepository.h"

namespace Development::Bots {

void RatBot::TakeParameters()
{
    Bot::TakeParameters();
    if (const auto* params = Repositories::BotParamsRepository::Instance()) {
        DefaultReactionRadius = params->RatBotDefaultReactionRadius();
    }
}

} // namespace Development::Bots
