/*
 * Parses a JSON text into the chest items and keeps that text beside the parsed list. InitDefault
 * fills both from the default text. RemoteSettingsOnCompleted replaces both, but only when the
 * remote text differs from the kept one and parses.
 */
#include "game/daily/DailyQuestRepository.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/DataValue.h"
#include "engine/platform/JsonFile.h"
#include "game/tuning/RemoteRefresh.h"

#include <stdexcept>

namespace Development::Daily {

std::vector<LootBoxItem> DailyQuestRepository::ParseToChestItems(std::string_view text, std::string_view source)
{
    const nlohmann::json value = Engine::JsonFile::Parse(text, std::string(source));
    // Size is checked before any element is converted: 1 and 1000 elements pass, 0 and 1001 throw,
    // and so does a JSON object.
    if (!value.is_array() || value.empty() || value.size() > MaxItems) {
        throw std::invalid_argument(Engine::Format("the chest items are not a list of 1 to {} items", MaxItems));
    }
    std::vector<LootBoxItem> items;
    for (const nlohmann::json& element : value) {
        items.push_back(LootBoxItem::FromJson(element));
    }
    return items;
}

void DailyQuestRepository::InitDefault()
{
    chestItemsText = defaultChestItems;
    try {
        chestItems = ParseToChestItems(chestItemsText, DefaultsFileName);
    } catch (const std::exception& error) {
        throw Engine::DataError(Engine::Format("{}: field \"defaultChestItems\": {}", DefaultsFileName, error.what()));
    }
}

void DailyQuestRepository::RemoteSettingsOnCompleted(bool, bool, int)
{
    const Engine::IRemoteConfig* config = Tuning::InstalledRemoteConfig();
    if (config == nullptr) {
        return;
    }
    const std::string text = Tuning::ReadRemote(*config, ChestItemsKey, defaultChestItems, chestItemsText);
    // The kept text stands for the list, so an unchanged value costs no parse.
    if (text == chestItemsText) {
        return;
    }
    try {
        // Parsing must come before the text is stored. If it throws, neither member has changed
        // and they still match.
        chestItems = ParseToChestItems(text, Engine::Format("remote value \"{}\"", ChestItemsKey));
        chestItemsText = text;
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format("Remote value \"{}\" is not a list of chest items ({}); keeping the one "
                                            "in force",
                                            ChestItemsKey, error.what()));
    }
}

} // namespace Development::Daily
