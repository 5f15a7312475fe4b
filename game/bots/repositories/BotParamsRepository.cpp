#include "game/bots/repositories/BotParamsRepository.h"

namespace Development::Bots::Repositories {

float BotParamsRepository::GetEnemySearchRadius(BotDifficulty difficulty) const
{
    switch (difficulty) {
    case BotDifficulty::Easy:
        return EasyBotReactionRadius();
    case BotDifficulty::Easy2:
        return Easy2BotReactionRadius();
    case BotDifficulty::Middle:
        return MiddleBotReactionRadius();
    case BotDifficulty::Middle2:
        return Middle2BotReactionRadius();
    case BotDifficulty::Hard:
        return HardBotReactionRadius();
    }
    return 0.0f;
}

float BotParamsRepository::GetAttackDelay(BotDifficulty difficulty) const
{
    switch (difficulty) {
    case BotDifficulty::Easy:
        return EasyBotReactionDelay();
    case BotDifficulty::Easy2:
        return Easy2BotReactionDelay();
    case BotDifficulty::Middle:
        return MiddleBotReactionDelay();
    case BotDifficulty::Middle2:
        return Middle2BotReactionDelay();
    case BotDifficulty::Hard:
        return HardBotReactionDelay();
    }
    return 0.0f;
}

} // namespace Development::Bots::Repositories
