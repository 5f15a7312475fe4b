#pragma once

#include "engine/platform/DateTime.h"

#include <string>

namespace Development::Qa::MatchMeter {

// One finished match as the meter records it.
struct MatchRow {
    Engine::DateTime MatchTime;
    int Kills = 0;
    // Seconds alive.
    float Time = 0.0f;
    std::string Weapon;
    // The active ability's name; empty when there was none.
    std::string ActivePerk;

    bool operator==(const MatchRow&) const = default;
};

} // namespace Development::Qa::MatchMeter
