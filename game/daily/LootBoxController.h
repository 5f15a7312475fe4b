#pragma once

#include "engine/core/ComponentOf.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <array>
#include <utility>

namespace Development::Daily {

class LootBox;
struct LootBoxItem;

// Holds the chests' rarity odds. One instance lives for the run; it hears
// every opened chest and leaves the work to the chests' own listeners.
class LootBoxController : public Engine::ComponentOf<LootBoxController>, public SingleInstance<LootBoxController> {
public:
    // Chance in percent of each rarity; the cumulative borders are 65, 91, 98, 100.
    static constexpr std::array<std::pair<LootBoxItemRarity, float>, 4> RarityChance{{
        {LootBoxItemRarity::Common, 65.0f},
        {LootBoxItemRarity::Rare, 26.0f},
        {LootBoxItemRarity::Epic, 7.0f},
        {LootBoxItemRarity::Legendary, 2.0f},
    }};

    static float ChanceOf(LootBoxItemRarity rarity);
    void OnLootBoxOpened(LootBox* box, LootBoxItem* item);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool claimed = false;
};

} // namespace Development::Daily
