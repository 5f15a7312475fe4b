#include "game/daily/RewardKey.h"

#include "game/profile/KeyRepository.h"
#include "game/profile/PlayerProfile.h"

#include <limits>

namespace Development::Daily {

void RewardKey::ApplyReward(Profile::PlayerProfile& playerProfile) const
{
    // The key holder is made at the profile's first frame; reading the store
    // directly gives the same counts before then.
    Profile::KeyRepository fallback;
    Profile::KeyRepository& keys =
        playerProfile.GetKeyRepository() != nullptr ? *playerProfile.GetKeyRepository() : fallback;
    const auto oneMore = [](int amount) { return amount == std::numeric_limits<int>::max() ? amount : amount + 1; };
    if (KeyType == Development::KeyType::Epic) {
        keys.SetEpicKeyAmount(oneMore(keys.EpicKeyAmount()));
    } else {
        keys.SetCommonKeyAmount(oneMore(keys.CommonKeyAmount()));
    }
}

} // namespace Development::Daily
