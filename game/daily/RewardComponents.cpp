/*
 * Connects the daily rewards to the rest of the game in one call: the component types go into the
 * registry that is passed in, and the profile receives a way to make its reward storage.
 */
#include "game/daily/RewardComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/daily/ChestOpeningUI.h"
#include "game/daily/DailyQuestRepository.h"
#include "game/daily/DailyRewardCardUi.h"
#include "game/daily/DailyRewardRepository.h"
#include "game/daily/DailyRewardUi.h"
#include "game/daily/LootBoxController.h"
#include "game/daily/QuestChestUI.h"
#include "game/daily/RewardReceivedUi.h"
#include "game/daily/RewardStorage.h"
#include "game/profile/PlayerProfile.h"

namespace Development::Daily {

void RegisterRewardComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<DailyRewardRepository>();
    registry.Register<DailyRewardUi>();
    registry.Register<DailyRewardCardUi>();
    registry.Register<RewardReceivedUi>();
    registry.Register<DailyQuestRepository>();
    registry.Register<LootBoxController>();
    registry.Register<QuestChestUI>();
    registry.Register<ChestOpeningUI>();
    // The profile gets a maker, not a finished object. Each call makes a new RewardStorage, which
    // has no fields of its own, so separate instances work on the same stored record.
    Profile::PlayerProfile::SetRewardStorageMaker([] { return std::make_shared<RewardStorage>(); });
}

} // namespace Development::Daily
