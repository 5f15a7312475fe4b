#pragma once

namespace Development::Qa::MatchMeter {

// Copies the meter's figures out of the game.
class ICopy {
public:
    virtual ~ICopy() = default;
    virtual void CopyAllToClipboard() = 0;
    virtual void CopyAvgsToClipboard() = 0;
};

} // namespace Development::Qa::MatchMeter
