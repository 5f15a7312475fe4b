#pragma once

#include "game/qa/MatchRow.h"

#include <string_view>
#include <vector>

namespace Development::Qa::MatchMeter {

// The recorder of finished matches, for tuning.
class IMatchMeter {
public:
    virtual ~IMatchMeter() = default;
    // The mean kills; 0 without rows.
    virtual float GetAvgKills() const = 0;
    // The mean survival time in seconds; 0 without rows.
    virtual double GetAvgTime() const = 0;
    virtual const std::vector<MatchRow>& GetMatchRows() const = 0;
    virtual void AddMatchRow(int kills, float time, std::string_view weapon, std::string_view activePerk) = 0;
    virtual void Reset() = 0;
};

} // namespace Development::Qa::MatchMeter
