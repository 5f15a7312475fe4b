#include "game/match/MatchResult.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Development::Match {

namespace {

// Tenths of a second: what a reader of the line can compare.
double Tenths(float seconds)
{
    return std::round(static_cast<double>(seconds) * 10.0) / 10.0;
}

// Nicknames are the player's own text: invalid UTF-8 is replaced, never thrown on.
std::string Dump(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

std::string MatchResult::ToLine() const
{
    const std::string winner = Winner.empty() ? "none" : Dump(Winner);
    return Engine::Format("Match result: mode {}, arena {}, winner {}, place {}, kills {}, deaths {}, score {}, "
                          "level {}, duration {:.1f} s, coins {}, experience {}",
                          Mode, Arena, winner, Place, Kills, Deaths, Score, Level, Tenths(Duration), Coins, Exp);
}

std::string MatchResult::ToJson() const
{
    const nlohmann::json winner = Winner.empty() ? nlohmann::json(nullptr) : nlohmann::json(Winner);
    const nlohmann::json object = {{"mode", Mode},   {"arena", Arena}, {"winner", winner},
                                   {"place", Place}, {"kills", Kills}, {"deaths", Deaths},
                                   {"score", Score}, {"level", Level}, {"duration", Tenths(Duration)},
                                   {"coins", Coins}, {"exp", Exp}};
    return Dump(object);
}

} // namespace Development::Match
