#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Development::Profile {

// Several changes of the player's lasting state saved as one. While a step is
// open the profile's writes reach the store without saving it; the outermost
// step saves them together when it ends, so a game killed midway keeps all of
// them or none (the store holds unsaved writes in one pending transaction).
// What the changes announce (balances, experience, hub events) waits until
// that save, so no listener sees half a step or saves it early.
//   { SavedStep step; profile.IncreaseCoins(...); WeaponService::AddWeaponInProfile(...); }
// Checks that may refuse belong before the first write: a step left by an
// exception still saves what was written, to keep memory and store alike, but
// drops its announcements. A listener that throws while the step announces is
// logged as an error and the others still hear.
class SavedStep {
public:
    SavedStep();
    ~SavedStep();
    SavedStep(const SavedStep&) = delete;
    SavedStep& operator=(const SavedStep&) = delete;

    static bool IsOpen() { return depth > 0; }
    // Runs `announce` now, or once the open steps have been saved.
    template <class F>
    static void Announce(F&& announce)
    {
        if (IsOpen()) {
            announcements.emplace_back(std::forward<F>(announce));
        } else {
            announce();
        }
    }
    // Saves the store unless a step is open (the step saves it at its end).
    static void Save();

private:
    static void Finish();

    static inline int depth = 0;
    static inline std::vector<std::function<void()>> announcements;
    int exceptionsAtStart;
};

} // namespace Development::Profile
