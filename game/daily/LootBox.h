#pragma once

#include "engine/platform/DateTime.h"
#include "game/daily/LootBoxItem.h"
#include "game/shell/Vocabulary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Daily {

// A chest of possible items, one of which is drawn by rarity and paid. Its
// opened flag lives in the store under its name. The item drawn for it is
// kept in the store too ("<name>.Reward") until it is paid, so leaving the
// opening early or a killed game neither loses the item nor draws again.
class LootBox {
public:
    std::string Name;
    Engine::DateTime OpenTime;
    bool IsReadyToOpen = false;
    std::vector<LootBoxItem> Items;
    CoinType PriceCoinType = CoinType::Quest;
    int Price = 0;

    LootBox() = default;
    LootBox(std::string name, CoinType priceCoinType, int price);

    // The store's integer under Name (default -1) is 1.
    bool IsOpened() const;
    // Stores 1 or 0 under Name and saves.
    void SetIsOpened(bool opened);

    // Nothing when the box is not ready (or holds nothing). Otherwise marks it
    // opened, takes the item drawn for it (drawing one if there is none),
    // raises the hub's OnLootBoxOpened and returns the item. Without `save`
    // the changes wait for the next save of the store (the payment's).
    std::optional<LootBoxItem> Open(bool save = true);
    // The item drawn for this box, drawn and kept first if needed; nothing
    // for an empty box.
    const LootBoxItem* GetReward();
    // One draw: owned items exchanged, a rarity by the odds, an item of it.
    std::optional<LootBoxItem> GetRandomItem();
    // Owned characters and weapons become two coin items of their rarity.
    void ReplacePlayerProfileItems();
    void ReplaceByRarity(const LootBoxItem& item);

    static LootBoxItemRarity GetItemRarity(float randomValue, float commonBorder, float rareBorder, float epicBorder,
                                           float legendaryBorder);
    static float GetCommonBorder();
    static float GetRareBorder();
    static float GetEpicBorder();
    static float GetLegendaryBorder();

    std::string DrawKey() const { return Name + ".Reward"; }

private:
    std::optional<LootBoxItem> LoadDraw() const;
    void KeepDraw(const LootBoxItem& item) const;
    static std::optional<LootBoxItem> PickOfRarity(const std::vector<LootBoxItem>& items, LootBoxItemRarity rarity);
    std::optional<LootBoxItem> Fallback() const;

    std::optional<LootBoxItem> reward;
};

} // namespace Development::Daily
