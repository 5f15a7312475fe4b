/*
 * Draws one item from a chest and marks the chest as opened. GetReward draws ahead of time and
 * keeps the item in memory and in the store; Open takes that kept item or draws one, then raises
 * the event. A draw exchanges owned items for coins, rolls a rarity against the controller's
 * cumulative borders and picks an item of it, or uses Fallback when there is none.
 */
#include "game/daily/LootBox.h"

#include "game/daily/MetaRandom.h"

#include "game/daily/LootBoxController.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardWeapon.h"
#include "game/profile/CharacterService.h"
#include "game/profile/WeaponService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredJson.h"
#include "game/shell/EventManager.h"

#include <algorithm>

namespace Development::Daily {

namespace {

struct ExchangeCoins {
    LootBoxItemRarity Rarity;
    int Soft;
    int Hard;
};

// Coins given in place of an owned item, by its rarity. An owned Epic weapon becomes one item of
// 2000 soft coins and one of 40 hard coins.
constexpr std::array<ExchangeCoins, 4> Exchange{{
    {LootBoxItemRarity::Common, 500, 10},
    {LootBoxItemRarity::Rare, 1000, 20},
    {LootBoxItemRarity::Epic, 2000, 40},
    {LootBoxItemRarity::Legendary, 3000, 60},
}};

// A character name that matches no CharacterName value counts as not owned, so the item stays in
// the chest. Coins are not owned either, so exchanged items are not exchanged again.
bool IsOwned(const LootBoxItem& item)
{
    if (const auto* character = dynamic_cast<const RewardCharacter*>(item.Reward.get())) {
        const auto name = Engine::EnumFromString<CharacterName>(character->CharacterName);
        return name && Profile::CharacterService::IsCharacterInProfile(*name);
    }
    if (const auto* weapon = dynamic_cast<const RewardWeapon*>(item.Reward.get())) {
        return Profile::WeaponService::IsWeaponInProfile(weapon->WeaponName);
    }
    return false;
}

// Sums the chances up to and including index upTo, so it relies on the order of RarityChance.
// Border(2) is 65 + 26 + 7 = 98.
float Border(size_t upTo)
{
    float border = 0.0f;
    for (size_t i = 0; i <= upTo; ++i) {
        border += LootBoxController::RarityChance[i].second;
    }
    return border;
}

} // namespace

LootBox::LootBox(std::string name, CoinType priceCoinType, int price)
    : Name(std::move(name)), PriceCoinType(priceCoinType), Price(price)
{
}

bool LootBox::IsOpened() const
{
    return Engine::Services::Store().GetInt(Name, -1) == 1;
}

void LootBox::SetIsOpened(bool opened)
{
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetInt(Name, opened ? 1 : 0);
    store.Save();
}

std::optional<LootBoxItem> LootBox::Open(bool save)
{
    if (!IsReadyToOpen) {
        return std::nullopt;
    }
    // An earlier draw wins over a new one: first the member, then the stored copy.
    std::optional<LootBoxItem> item = reward ? reward : LoadDraw();
    if (!item) {
        item = GetRandomItem();
    }
    if (!item) {
        Engine::Log::Warning("The chest \"" + Name + "\" holds nothing to open");
        return std::nullopt;
    }
    Engine::IKeyValueStore& store = Engine::Services::Store();
    store.SetInt(Name, 1);
    // Paid from here on: the kept draw goes with the same save.
    store.DeleteKey(DrawKey());
    if (save) {
        store.Save();
    }
    // The time and the opened flag are set before the event, so listeners already see the chest as
    // opened. They receive a pointer to a local item, valid only during the call.
    OpenTime = Engine::Services::Clock().Now();
    Events::EventManager::OnLootBoxOpened.Raise(this, &*item);
    return item;
}

// The pointer refers to the member, so it must not outlive the box. Later calls return the same
// item without another draw.
const LootBoxItem* LootBox::GetReward()
{
    if (!reward) {
        reward = LoadDraw();
    }
    if (!reward) {
        reward = GetRandomItem();
        if (reward) {
            KeepDraw(*reward);
        }
    }
    return reward ? &*reward : nullptr;
}

std::optional<LootBoxItem> LootBox::LoadDraw() const
{
    return Engine::StoredJson::Read<LootBoxItem>(DrawKey(), {}, &LootBoxItem::FromJson);
}

void LootBox::KeepDraw(const LootBoxItem& item) const
{
    Engine::StoredJson::Write(DrawKey(), item.ToJson());
}

std::optional<LootBoxItem> LootBox::GetRandomItem()
{
    // Done before the pick, so that items found to be owned are already coins when one is chosen.
    ReplacePlayerProfileItems();
    Engine::Random& random = MetaRandom::Get();
    const float value = random.Value() * 100.0f;
    const LootBoxItemRarity rarity =
        GetItemRarity(value, GetCommonBorder(), GetRareBorder(), GetEpicBorder(), GetLegendaryBorder());
    if (std::optional<LootBoxItem> item = PickOfRarity(Items, rarity)) {
        return item;
    }
    return Fallback();
}

std::optional<LootBoxItem> LootBox::PickOfRarity(const std::vector<LootBoxItem>& items, LootBoxItemRarity rarity)
{
    std::vector<const LootBoxItem*> candidates;
    for (const LootBoxItem& item : items) {
        if (item.Rarity == rarity && item.Reward) {
            candidates.push_back(&item);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return *candidates[static_cast<size_t>(MetaRandom::Get().Range(0, static_cast<int>(candidates.size())))];
}

std::optional<LootBoxItem> LootBox::Fallback() const
{
    // The first hard-coin item, else the first item of any kind.
    const auto hard = std::find_if(Items.begin(), Items.end(), [](const LootBoxItem& item) {
        return item.Reward && item.Reward->RewardType == RewardType::HardCoins;
    });
    if (hard != Items.end()) {
        return *hard;
    }
    const auto any =
        std::find_if(Items.begin(), Items.end(), [](const LootBoxItem& item) { return item.Reward != nullptr; });
    return any != Items.end() ? std::optional<LootBoxItem>(*any) : std::nullopt;
}

void LootBox::ReplacePlayerProfileItems()
{
    // ReplaceByRarity appends to Items, so it cannot run while the first loop walks that vector.
    // Unowned items keep their order and the coins go to the end.
    std::vector<LootBoxItem> owned;
    std::vector<LootBoxItem> kept;
    for (LootBoxItem& item : Items) {
        (IsOwned(item) ? owned : kept).push_back(std::move(item));
    }
    Items = std::move(kept);
    for (const LootBoxItem& item : owned) {
        ReplaceByRarity(item);
    }
}

// Both coin items keep the rarity of the item they replace, so that rarity still has something to
// pick.
void LootBox::ReplaceByRarity(const LootBoxItem& item)
{
    for (const ExchangeCoins& exchange : Exchange) {
        if (exchange.Rarity == item.Rarity) {
            Items.emplace_back(std::make_unique<RewardCoins>(CoinType::Soft, exchange.Soft), item.Rarity);
            Items.emplace_back(std::make_unique<RewardCoins>(CoinType::Hard, exchange.Hard), item.Rarity);
            return;
        }
    }
}

// Each border belongs to the lower rarity: with 65, 91, 98 and 100, a value of 65 is Common, 70 is
// Rare, 98 is Epic and 99 is Legendary. Values outside the borders give Common.
LootBoxItemRarity LootBox::GetItemRarity(float randomValue, float commonBorder, float rareBorder, float epicBorder,
                                         float legendaryBorder)
{
    if (randomValue >= 0.0f && randomValue <= commonBorder) {
        return LootBoxItemRarity::Common;
    }
    if (randomValue > commonBorder && randomValue <= rareBorder) {
        return LootBoxItemRarity::Rare;
    }
    if (randomValue > rareBorder && randomValue <= epicBorder) {
        return LootBoxItemRarity::Epic;
    }
    if (randomValue > epicBorder && randomValue <= legendaryBorder) {
        return LootBoxItemRarity::Legendary;
    }
    return LootBoxItemRarity::Common;
}

float LootBox::GetCommonBorder()
{
    return Border(0);
}

float LootBox::GetRareBorder()
{
    return Border(1);
}

float LootBox::GetEpicBorder()
{
    return Border(2);
}

float LootBox::GetLegendaryBorder()
{
    return Border(3);
}

} // namespace Development::Daily
