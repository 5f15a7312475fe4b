#pragma once

#include "game/daily/LootBoxItem.h"
#include "game/tuning/Repository.h"

#include <string>
#include <string_view>
#include <vector>

namespace Development::Daily {

// What the quest chests may hold, parsed from a JSON text: the editor
// default, replaced by the remote value when that is a valid list. Copies its
// defaults at creation; a duplicate removes only its own component.
class DailyQuestRepository : public Tuning::Repository<DailyQuestRepository, Tuning::CreationOwnComponent> {
public:
    static constexpr std::string_view ChestItemsKey = "Config_DailyQuest_chestItems";
    static constexpr std::string_view DefaultsFileName = "DailyQuestRepository.json";
    static constexpr size_t MaxItems = 1000;

    std::string defaultChestItems;

    DailyQuestRepository() { LoadDefaults(); }

    const std::vector<LootBoxItem>& ChestItems() const { return chestItems; }

    void InitDefault();
    // A remote value that is not a list of chest items is reported and changes nothing.
    void RemoteSettingsOnCompleted(bool wasUpdatedFromServer, bool settingsChanged, int serverResponse);
    // A JSON array of {"Reward", "Rarity"} objects; throws std::invalid_argument
    // or FileFormatError saying what is wrong (also for an empty list).
    static std::vector<LootBoxItem> ParseToChestItems(std::string_view text, std::string_view source);

    template <class V>
    static void Settings(V&& visit)
    {
        visit("defaultChestItems", ChestItemsKey, &DailyQuestRepository::defaultChestItems,
              &DailyQuestRepository::chestItemsText);
    }

private:
    std::string chestItemsText;
    std::vector<LootBoxItem> chestItems;
};

} // namespace Development::Daily
