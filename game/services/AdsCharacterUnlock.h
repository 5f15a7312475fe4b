#pragma once

#include "game/shell/Vocabulary.h"

#include <string>

namespace Development::Services {

// Characters unlocked by watching advertisements: each watched one adds to
// the character's progress in the store ("AdsProg_<name>"), and a progress
// that reaches or passes the count needed unlocks and selects it (once).
class AdsCharacterUnlock {
public:
    static std::string ProgressKey(CharacterName character);
    static int Progress(CharacterName character);
    // "progress/needed", as the unlock panel shows it.
    static std::string ProgressText(CharacterName character, int adsToOpen);

    // Asks the advertisement service for one; false when one is showing.
    static bool WatchAds(CharacterName character, int adsToOpen);
    // The work of a watched advertisement, on the main thread. True when the
    // character was unlocked by it.
    static bool OnAdsWatchedJob(CharacterName character, int adsToOpen);

private:
    static void Select(CharacterName character);
};

} // namespace Development::Services
