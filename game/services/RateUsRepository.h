#pragma once

#include <string_view>

namespace Development::Services {

// Whether the player has rated the game (for good, in the store under
// "IPRA") and whether the prompt was closed in this run (not stored).
class RateUsRepository {
public:
    static constexpr std::string_view IsPlayerRatedAppKey = "IPRA";

    static void AppRated();
    static void VoteSkipped();
    static bool IsRated();
    static bool IsVoteSkipped();
    // Starts again from the store, as a new run does.
    static void Reload();

private:
    static void LoadOnce();

    static inline bool loaded = false;
    static inline bool isRated = false;
    static inline bool isVoteSkipped = false;
};

} // namespace Development::Services
