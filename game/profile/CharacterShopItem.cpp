/*
 * Presents one character as a shop item: ownership and purchase go to CharacterService, prices and
 * the opening level come from the tuning repositories, and selection goes out through the event
 * hub. The item keeps no copy of what the player owns or of the repositories' values, so the
 * answers can change between two calls.
 */
#include "game/profile/CharacterShopItem.h"

#include "engine/core/EnumNames.h"
#include "game/characters/Character.h"
#include "game/profile/CharacterService.h"
#include "game/profile/PlayerProfile.h"
#include "game/shell/EventManager.h"
#include "game/tuning/CharacterHardCostRepository.h"
#include "game/tuning/CharacterOpenLevelRepository.h"
#include "game/tuning/CharacterSoftCostRepository.h"

namespace Development::Profile {

namespace Repositories = Characters::Repositories;

CharacterShopItem::CharacterShopItem(CharacterName name, Characters::Character* templateCharacter,
                                     std::optional<ShopPrices> fixedPrices)
    : name(name), templateCharacter(templateCharacter), fixedPrices(fixedPrices)
{
}

ShopPrices CharacterShopItem::Prices() const
{
    // Fixed prices replace all three values together, the opening level included.
    if (fixedPrices) {
        return *fixedPrices;
    }
    // A missing soft or hard repository gives -1, which State reads as BundleOnly for an item
    // neither owned nor ads-only. A missing level repository gives level 1.
    const auto* soft = Repositories::CharacterSoftCostRepository::Instance();
    const auto* hard = Repositories::CharacterHardCostRepository::Instance();
    const auto* level = Repositories::CharacterOpenLevelRepository::Instance();
    // Without its repositories an item is not for sale.
    return {soft != nullptr ? soft->ValueOf(name) : -1, hard != nullptr ? hard->ValueOf(name) : -1,
            level != nullptr ? level->ValueOf(name) : 1};
}

bool CharacterShopItem::IsBought() const
{
    return CharacterService::IsCharacterInProfile(name);
}

void CharacterShopItem::Buy()
{
    // Neither the price nor the level is checked here; the caller decides both beforehand.
    CharacterService::BuyCharacter(name);
}

bool CharacterShopItem::IsLevelEnough() const
{
    return PlayerProfile::GetLevelByExp(PlayerProfile::StoredExp()) >= AvailableFromLevel();
}

void CharacterShopItem::Select()
{
    // An item built without a template raises nothing.
    if (Characters::Character* character = templateCharacter.Get()) {
        Events::EventManager::OnCharacterSelected.Raise(character);
    }
}

std::string CharacterShopItem::ItemId() const
{
    return "buy/character/" + ItemName();
}

std::string CharacterShopItem::ItemName() const
{
    return std::string(Engine::EnumToString(name));
}

void CharacterShopItem::SetAdsOnly(bool adsOnly, int adsNeeded)
{
    isAdsOnly = adsOnly;
    adsToOpen = adsNeeded;
}

} // namespace Development::Profile
