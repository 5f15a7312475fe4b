#pragma once

namespace Development::Match {

// The mix of bot difficulties for a range of profile levels: each fraction
// (0 to 1) is the share of a room's bots that get that difficulty.
struct BotsRatio {
    float EasyBotsProcentage = 0.0f;
    float Easy2BotsProcentage = 0.0f;
    float MediumBotsProcentage = 0.0f;
    float Medium2BotsProcentage = 0.0f;
    float HardBotsProcentage = 0.0f;
    // The first profile level covered, and the first no longer covered (-1: no upper end).
    int StartFromPlayerLevel = 0;
    int EndAtPlayerLevel = -1;

    bool Covers(int level) const
    {
        return level >= StartFromPlayerLevel && (level < EndAtPlayerLevel || EndAtPlayerLevel < 0);
    }
};

} // namespace Development::Match
