/*
 * Checks how the shop and the profile treat characters and weapons: what is owned, how an item is
 * shown, and what a purchase does to coins, owned lists, saves, events and analytics. The fixture
 * writes the hub's purchase and selection events into one list of text, so a test can check their
 * order as well as their number. Tests call StartProfile first, then prepare the store, and clear
 * the analytics before a purchase whose reports they check. The purchase figures rest on a new
 * profile's 500 soft and 10 hard coins.
 */
#include "tests/game/profile/ProfileFixture.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "game/characters/Character.h"
#include "game/profile/CharacterService.h"
#include "game/profile/CharacterShopItem.h"
#include "game/profile/ShopPurchase.h"
#include "game/profile/WeaponService.h"
#include "game/profile/WeaponShopItem.h"
#include "game/shell/EventManager.h"

using Development::CharacterName;
using Development::Characters::Character;
using Development::Events::EventManager;
using Development::Profile::CharacterService;
using Development::Profile::CharacterShopItem;
using Development::Profile::PurchaseError;
using Development::Profile::ShopItemState;
using Development::Profile::ShopPrices;
using Development::Profile::ShopPurchase;
using Development::Profile::WeaponService;
using Development::Profile::WeaponShopItem;

namespace {

using Strings = std::vector<std::string>;

// The profile, and the hub's purchase and selection events as text.
class CatalogueTest : public Testing::ProfileFixture {
public:
    CatalogueTest()
    {
        bought = EventManager::OnCharacterBought.Add(
            [this](CharacterName name) { events.push_back("bought " + std::string(Engine::EnumToString(name))); });
        weaponBought =
            EventManager::OnWeaponBought.Add([this](const std::string& name) { events.push_back("bought " + name); });
        selected = EventManager::OnCharacterSelected.Add([this](Character* character) {
            events.push_back("selected " + std::string(Engine::EnumToString(character->Name)));
        });
    }
    ~CatalogueTest() override
    {
        // The events are static and outlive the fixture, while the listeners capture this. Left in
        // place, they would write into a destroyed list when a later test raises an event.
        EventManager::OnCharacterBought.Remove(bought);
        EventManager::OnWeaponBought.Remove(weaponBought);
        EventManager::OnCharacterSelected.Remove(selected);
    }

    // The name is set by hand because the selection listener reads it from the component, not from
    // the object's name.
    Character& Template(CharacterName name)
    {
        Engine::SceneObject& object =
            GetRuntime().Templates().Create("Character " + std::string(Engine::EnumToString(name)));
        Character& character = object.AddComponent<Character>();
        character.Name = name;
        return character;
    }

    // Expects `buy` to be refused with `message` and to change nothing.
    template <class Buy>
    void ExpectRefused(Buy buy, const std::string& message)
    {
        Engine::MemoryKeyValueStore& store = Platform().Store();
        CharacterService::GetBoughtCharacters(); // the first use writes the starting characters
        const int saves = store.SaveCount();
        const std::string characters = store.GetString("BoughtCharacters");
        const std::string weapons = store.GetString("BoughtWeapons");
        // Coins are compared with their values at this moment, so a test may change the balance
        // before it calls this.
        const int soft = PlayerProfile().SoftCoins();
        const int hard = PlayerProfile().HardCoins();
        try {
            buy();
            ADD_FAILURE() << "not refused: " << message;
        } catch (const PurchaseError& error) {
            // One side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_EQ(store.SaveCount(), saves) << message;
        EXPECT_EQ(store.GetString("BoughtCharacters"), characters) << message;
        EXPECT_EQ(store.GetString("BoughtWeapons"), weapons) << message;
        EXPECT_EQ(PlayerProfile().SoftCoins(), soft) << message;
        EXPECT_EQ(PlayerProfile().HardCoins(), hard) << message;
        // These two lists are checked for being empty, not for being unchanged. The caller must
        // clear the analytics beforehand and must not have made a successful purchase earlier in
        // the same test.
        EXPECT_TRUE(events.empty()) << message;
        EXPECT_TRUE(Platform().Analytics().Events().empty()) << message;
    }

    // Inside the fixture this function hides the class of the same name, which is why the type is
    // written out in full. It dereferences the instance unchecked, so the profile must exist
    // before the call.
    static Development::Profile::PlayerProfile& PlayerProfile()
    {
        return *Development::Profile::PlayerProfile::Instance();
    }

    Strings events;

private:
    Engine::ListenerToken bought;
    Engine::ListenerToken weaponBought;
    Engine::ListenerToken selected;
};

// The cases are filled by position, so the order of these fields matters. Prices read as soft
// coins, hard coins and opening level: {400, 20, 4} is 400 soft or 20 hard, open from level 4.
struct StateCase {
    const char* What;
    ShopPrices Prices;
    bool Owned;
    bool AdsOnly;
    int PlayerExp;
    ShopItemState State;
};

} // namespace

TEST_F(CatalogueTest, AFreshInstallOwnsBobMabelAndBigBoy)
{
    StartProfile();
    // This read comes first on purpose: it is what puts the starting list into the store, where
    // the next two checks look for it.
    EXPECT_EQ(CharacterService::GetBoughtCharacters(), (Strings{"Bob", "Mabel"}));
    EXPECT_EQ(Platform().Store().GetString("BoughtCharacters"), "Bob,Mabel");
    EXPECT_TRUE(Platform().Store().IsSaved());
    EXPECT_EQ(CharacterService::GetCharactersInProfileAmount(), 2);
    EXPECT_EQ(WeaponService::GetBoughtWeapons(), (Strings{"Big Boy"}));
    EXPECT_FALSE(Platform().Store().HasKey("BoughtWeapons")); // owned without being written
    EXPECT_TRUE(WeaponService::IsWeaponInProfile("Big Boy"));
    EXPECT_FALSE(CharacterService::IsCharacterInProfile(CharacterName::Frank));
}

TEST_F(CatalogueTest, OwnershipIsByWholeNamesAndAnEmptyNameIsNeverOwned)
{
    StartProfile();
    Platform().Store().SetString("BoughtCharacters", "Bob,Mabel,Frank");
    Platform().Store().SetString("BoughtWeapons", "Big Boy,Coach");
    EXPECT_TRUE(CharacterService::IsCharacterInProfile("Frank"));
    // "Fra" begins "Frank", and "Big" begins "Big Boy". A plain substring search would report both
    // as owned, and would find the empty name in any list.
    EXPECT_FALSE(CharacterService::IsCharacterInProfile("Fra"));
    EXPECT_FALSE(CharacterService::IsCharacterInProfile(""));
    EXPECT_FALSE(WeaponService::IsWeaponInProfile("Big"));
    EXPECT_FALSE(WeaponService::IsWeaponInProfile(""));
    Platform().Store().SetString("BoughtCharacters", "");
    EXPECT_EQ(CharacterService::GetBoughtCharacters(), (Strings{"Bob", "Mabel"})); // an emptied list starts again
}

TEST_F(CatalogueTest, AddingAnOwnedItemDoesNotDuplicateItButBuyingAnOwnedCharacterDoes)
{
    StartProfile();
    WeaponService::AddWeaponInProfile("Big Boy");
    // The starting weapon counts as owned already, so adding it writes nothing.
    EXPECT_FALSE(Platform().Store().HasKey("BoughtWeapons"));
    WeaponService::AddWeaponInProfile("Rang");
    WeaponService::AddWeaponInProfile("Rang");
    // The first weapon really added also brings the starting weapon into the written list. Without
    // that, storing "Rang" alone would lose "Big Boy".
    EXPECT_EQ(Platform().Store().GetString("BoughtWeapons"), "Big Boy,Rang");
    CharacterService::AddCharacterToProfile("Mabel");
    CharacterService::AddCharacterToProfile("Victor");
    EXPECT_EQ(Platform().Store().GetString("BoughtCharacters"), "Bob,Mabel,Victor");
    CharacterService::BuyCharacter(CharacterName::Bob); // the shop never offers an owned one
    EXPECT_EQ(CharacterService::GetBoughtCharacters(), (Strings{"Bob", "Mabel", "Victor", "Bob"}));
    // Adding to the profile is silent: Rang and Victor raised no event, and only the purchase did.
    EXPECT_EQ(events, (Strings{"bought Bob"}));
    EXPECT_TRUE(Platform().Store().IsSaved());
}

TEST_F(CatalogueTest, AnItemShowsOwnedAdvertisementBundleLockedOrPriced)
{
    StartProfile();
    // The cases also fix which rule wins. Ownership comes before the bundle mark, and a price
    // counts as bundle only when it is negative, so 0 is still a normal price. The level border
    // lies between 599 and 600 experience, where level 3 becomes level 4.
    const StateCase cases[] = {
        {"owned", {400, 20, 1}, true, false, 0, ShopItemState::Owned},
        {"owned, though sold only in a bundle", {-1, -1, 1}, true, false, 0, ShopItemState::Owned},
        {"advertisements only", {400, 20, 1}, false, true, 0, ShopItemState::AdsOnly},
        {"a negative soft price: bundle only", {-1, 20, 1}, false, false, 0, ShopItemState::BundleOnly},
        {"a negative hard price: bundle only", {400, -1, 1}, false, false, 0, ShopItemState::BundleOnly},
        {"level 1 below opening level 4", {400, 20, 4}, false, false, 0, ShopItemState::Locked},
        {"level 3 (experience 599) below 4", {400, 20, 4}, false, false, 599, ShopItemState::Locked},
        {"level 4 reaches 4", {400, 20, 4}, false, false, 600, ShopItemState::Priced},
        {"free and open", {0, 0, 1}, false, false, 0, ShopItemState::Priced},
    };
    for (const StateCase& c : cases) {
        // Both keys are written anew for each case, so no case inherits the ownership or
        // experience of the one before.
        Platform().Store().SetString("BoughtCharacters", c.Owned ? "Bob,Mabel,Frank" : "Bob,Mabel");
        Platform().Store().SetInt("Exp", c.PlayerExp);
        CharacterShopItem item(CharacterName::Frank, nullptr, c.Prices);
        item.SetAdsOnly(c.AdsOnly, 3);
        EXPECT_EQ(item.State(), c.State) << c.What;
    }
}

TEST_F(CatalogueTest, BuyingWithSoftCoinsTakesThePriceGrantsSelectsAndReports)
{
    StartProfile();
    Platform().Analytics().Clear();
    // A real character is needed here because the purchase goes on to select it, and the listener
    // reads its name.
    Character& frank = Template(CharacterName::Frank);
    CharacterShopItem item(CharacterName::Frank, &frank, ShopPrices{400, 30, 1});
    ASSERT_FALSE(item.IsBought()); // the first use writes the starting characters
    const int saves = Platform().Store().SaveCount();
    ShopPurchase::BySoftCoins(item);
    // 500 less the price of 400 leaves 100, both in the profile and in the store.
    EXPECT_EQ(PlayerProfile().SoftCoins(), 100);
    EXPECT_EQ(Platform().Store().GetInt("SoftCoins"), 100);
    EXPECT_EQ(Platform().Store().GetString("BoughtCharacters"), "Bob,Mabel,Frank");
    EXPECT_EQ(Platform().Store().SaveCount(), saves + 1); // price and character in one save
    EXPECT_EQ(events, (Strings{"bought Frank", "selected Frank"}));
    EXPECT_EQ(item.State(), ShopItemState::Owned);
    ASSERT_EQ(Platform().Analytics().Events().size(), 1u);
    EXPECT_EQ(Platform().Analytics().Events()[0].Name, "soft_currency");
    // Money spent is reported as a negative value, and as text like the other parameters.
    EXPECT_EQ(Platform().Analytics().Events()[0].Parameters,
              (Engine::AnalyticsParameters{
                  {"account_level", "1"}, {"category", "buy"}, {"item_id", "buy/character/Frank"}, {"value", "-400"}}));
}

TEST_F(CatalogueTest, BuyingWithHardCoinsSkipsTheOpeningLevel)
{
    StartProfile();
    Platform().Analytics().Clear();
    WeaponShopItem item("Destroyer", nullptr, ShopPrices{4500, 8, 9});
    // A new profile is at level 1 and the item opens at 9, so the soft-coin way is shut before the
    // hard-coin purchase is tried.
    ASSERT_EQ(item.State(), ShopItemState::Locked);
    ShopPurchase::ByHardCoins(item);
    EXPECT_EQ(PlayerProfile().HardCoins(), 2);
    EXPECT_EQ(PlayerProfile().SoftCoins(), 500);
    EXPECT_EQ(WeaponService::GetBoughtWeapons(), (Strings{"Big Boy", "Destroyer"}));
    // The weapon has no template here, and the purchase raises no selection event after it.
    EXPECT_EQ(events, (Strings{"bought Destroyer"}));
    ASSERT_EQ(Platform().Analytics().Events().size(), 1u);
    EXPECT_EQ(Platform().Analytics().Events()[0].Name, "hard_currency");
    // The parameters are picked by position: the item stands third and the value fourth, in the
    // same order as for soft coins.
    EXPECT_EQ(Platform().Analytics().Events()[0].Parameters[2],
              (std::pair<std::string, std::string>{"item_id", "buy/weapon/Destroyer"}));
    EXPECT_EQ(Platform().Analytics().Events()[0].Parameters[3], (std::pair<std::string, std::string>{"value", "-8"}));
}

TEST_F(CatalogueTest, APurchaseThatCannotBeMadeChangesNothingAndSaysWhy)
{
    StartProfile();
    // Both of Frank's prices are missed by exactly one coin: 399 of 400 soft and 10 of 11 hard.
    // The analytics are cleared after this change, so nothing it might report is counted.
    PlayerProfile().SetSoftCoins(399);
    Platform().Analytics().Clear();
    CharacterShopItem frank(CharacterName::Frank, nullptr, ShopPrices{400, 11, 1});
    CharacterShopItem kimbo(CharacterName::Kimbo, nullptr, ShopPrices{-1, -1, 1});
    // Mabel costs nothing, so lack of coins cannot be the reason for the refusal; only ownership
    // is left.
    CharacterShopItem mabel(CharacterName::Mabel, nullptr, ShopPrices{0, 0, 1});
    // 100 soft coins are within the 399 held, which leaves the opening level as the only obstacle.
    WeaponShopItem destroyer("Destroyer", nullptr, ShopPrices{100, 8, 9});
    // Ray is affordable and open at level 1, so the refusal can only come from the advertisement
    // mark set on the next line.
    CharacterShopItem advertised(CharacterName::Ray, nullptr, ShopPrices{100, 8, 1});
    advertised.SetAdsOnly(true, 5);
    ExpectRefused([&] { ShopPurchase::BySoftCoins(frank); }, "Not enough soft coins");
    ExpectRefused([&] { ShopPurchase::ByHardCoins(frank); }, "Not enough hard coins");
    // A negative price would pay the player: bundle items are never sold for coins.
    ExpectRefused([&] { ShopPurchase::BySoftCoins(kimbo); }, "Kimbo is not sold for soft coins");
    ExpectRefused([&] { ShopPurchase::ByHardCoins(kimbo); }, "Kimbo is not sold for hard coins");
    ExpectRefused([&] { ShopPurchase::BySoftCoins(mabel); }, "Mabel is owned already");
    ExpectRefused([&] { ShopPurchase::BySoftCoins(destroyer); }, "Destroyer needs level 9");
    ExpectRefused([&] { ShopPurchase::BySoftCoins(advertised); }, "Ray is not sold for soft coins");
}
