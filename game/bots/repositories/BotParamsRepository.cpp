/*
 * Looks up a bot's reaction radius or delay by difficulty. Each getter lists five member readings
 * in the order of the enum, and one shared helper picks the reading by the enum's number and calls
 * it on the repository.
 */
#include "game/bots/repositories/BotParamsRepository.h"

#include <array>

namespace Development::Bots::Repositories {

namespace {

using Reading = float (BotParamsRepository::*)() const;

// The reading of the difficulty's row, in the order Easy .. Hard; 0 off the table.
float ByDifficulty(const BotParamsRepository& repository, BotDifficulty difficulty,
                   const std::array<Reading, 5>& readings)
{
    // The cast turns a negative value into a huge one, so the single upper check covers both ends:
    // rows 0 to 4 are read, 5 gives 0.
    const auto row = static_cast<size_t>(difficulty);
    return row < readings.size() ? (repository.*readings[row])() : 0.0f;
}

} // namespace

float BotParamsRepository::GetEnemySearchRadius(BotDifficulty difficulty) const
{
    return ByDifficulty(*this, difficulty,
                        {&Self::EasyBotReactionRadius, &Self::Easy2BotReactionRadius, &Self::MiddleBotReactionRadius,
                         &Self::Middle2BotReactionRadius, &Self::HardBotReactionRadius});
}

float BotParamsRepository::GetAttackDelay(BotDifficulty difficulty) const
{
    return ByDifficulty(*this, difficulty,
                        {&Self::EasyBotReactionDelay, &Self::Easy2BotReactionDelay, &Self::MiddleBotReactionDelay,
                         &Self::Middle2BotReactionDelay, &Self::HardBotReactionDelay});
}

} // namespace Development::Bots::Repositories
