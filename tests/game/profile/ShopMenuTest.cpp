/*
 * Opens the real menu on a test platform and checks its shop from price list to purchase. The
 * catalogues come from the GameManager and are compared with two tables of expected prices, levels
 * and states. Coin purchases go through ShopPurchase, while bundles go through BundleShop: a
 * payment result arrives from the platform, the grant runs in a later step, and items, selection,
 * analytics and the finished receipt are checked after it. The accessors rely on live instances,
 * so each test that uses them opens the menu first.
 */
#include "tests/game/shell/ShellFixture.h"

#include "engine/core/EnumNames.h"
#include "game/profile/BundleShop.h"
#include "game/profile/CharacterService.h"
#include "game/profile/MockCharacterRepository.h"
#include "game/profile/MockWeaponRepository.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ShopPurchase.h"
#include "game/profile/WeaponService.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"

using Development::CharacterName;
using Development::GameManager;
using Development::Events::EventManager;
using Development::Profile::BundleShop;
using Development::Profile::CharacterService;
using Development::Profile::MockCharacterRepository;
using Development::Profile::MockWeaponRepository;
using Development::Profile::PlayerProfile;
using Development::Profile::PurchaseError;
using Development::Profile::ShopItemState;
using Development::Profile::ShopPurchase;
using Development::Profile::WeaponService;
using Engine::PurchaseReceipt;
using Engine::PurchaseResult;

namespace {

// The menu's catalogue with the shipped prices and its bundle shop.
class ShopMenuTest : public Testing::ShellFixture {
public:
    void OpenMenu()
    {
        LoadMenu();
        WaitForMenu();
        // Drops what opening the menu has reported, so EventNames() lists only what the test
        // itself causes.
        Platform().Analytics().Clear();
    }
    static MockCharacterRepository& Characters()
    {
        // Casting to a reference throws std::bad_cast if the manager holds another kind of
        // repository, so a wrong set-up fails here and not in a later expectation.
        return dynamic_cast<MockCharacterRepository&>(*GameManager::Instance()->GetCharacterRepository());
    }
    static MockWeaponRepository& Weapons()
    {
        return dynamic_cast<MockWeaponRepository&>(*GameManager::Instance()->GetWeaponRepository());
    }
    static PlayerProfile& Profile() { return *PlayerProfile::Instance(); }
    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        for (const Engine::AnalyticsEvent& event : const_cast<ShopMenuTest*>(this)->Platform().Analytics().Events()) {
            names.push_back(event.Name);
        }
        return names;
    }
};

// One expected shop item. A cost of 0 goes with items owned from the start, and -1 with items that
// have no coin price because they come only in a bundle.
struct PriceRow {
    const char* Name;
    int Soft;
    int Hard;
    int OpenLevel;
    ShopItemState FreshState;
};

// Rows are compared with the catalogue by index, so they must keep its order. FreshState is what a
// level 1 player sees, which is why every item with a coin price, opening at level 2 or later, is
// Locked.
constexpr PriceRow CharacterRows[] = {
    {"Bob", 0, 0, 1, ShopItemState::Owned},          {"Mabel", 0, 0, 1, ShopItemState::Owned},
    {"Jack", 800, 40, 2, ShopItemState::Locked},     {"Frank", 1500, 75, 4, ShopItemState::Locked},
    {"Pepper", 1800, 90, 5, ShopItemState::Locked},  {"Ray", 2500, 120, 6, ShopItemState::Locked},
    {"Maria", 3200, 160, 7, ShopItemState::Locked},  {"Victor", 4000, 200, 8, ShopItemState::Locked},
    {"Kimbo", -1, -1, 1, ShopItemState::BundleOnly}, {"Rob", -1, -1, 1, ShopItemState::BundleOnly},
};

// The order is that of the catalogue, not of level or price: "Siege" (level 6) follows "Quadzooka"
// (level 7).
constexpr PriceRow WeaponRows[] = {
    {"Big Boy", 0, 0, 1, ShopItemState::Owned},           {"Coach", 600, 30, 2, ShopItemState::Locked},
    {"Wesson", 900, 45, 3, ShopItemState::Locked},        {"Tesla", 1400, 70, 4, ShopItemState::Locked},
    {"Typer", 2000, 100, 5, ShopItemState::Locked},       {"Quadzooka", 3200, 160, 7, ShopItemState::Locked},
    {"Siege", 2600, 130, 6, ShopItemState::Locked},       {"Rowdy", 500, 25, 2, ShopItemState::Locked},
    {"Colorado", 3800, 190, 8, ShopItemState::Locked},    {"Destroyer", 4500, 220, 9, ShopItemState::Locked},
    {"Pyromancer", 5200, 260, 10, ShopItemState::Locked}, {"Rang", 1600, 80, 4, ShopItemState::Locked},
    {"Ruken", -1, -1, 1, ShopItemState::BundleOnly},      {"Harpoon", -1, -1, 1, ShopItemState::BundleOnly},
};

} // namespace

// Prices, opening levels and what a new player sees, as the shipped tuning gives them.
TEST_F(ShopMenuTest, TheCatalogueSellsEveryItemAtItsTunedPriceAndLevel)
{
    OpenMenu();
    // The sizes must agree before the loop, as it indexes the catalogue by the table's length.
    // ASSERT ends the test if they differ.
    ASSERT_EQ(Characters().ShopItems().size(), std::size(CharacterRows));
    for (size_t i = 0; i < std::size(CharacterRows); ++i) {
        const PriceRow& row = CharacterRows[i];
        const auto& item = *Characters().ShopItems()[i];
        EXPECT_EQ(item.ItemName(), row.Name);
        EXPECT_EQ(item.SoftCost(), row.Soft) << row.Name;
        EXPECT_EQ(item.HardCost(), row.Hard) << row.Name;
        EXPECT_EQ(item.AvailableFromLevel(), row.OpenLevel) << row.Name;
        EXPECT_EQ(item.State(), row.FreshState) << row.Name;
    }
    ASSERT_EQ(Weapons().ShopItems().size(), std::size(WeaponRows));
    for (size_t i = 0; i < std::size(WeaponRows); ++i) {
        const PriceRow& row = WeaponRows[i];
        const auto& item = *Weapons().ShopItems()[i];
        EXPECT_EQ(item.ItemName(), row.Name);
        EXPECT_EQ(item.SoftCost(), row.Soft) << row.Name;
        EXPECT_EQ(item.HardCost(), row.Hard) << row.Name;
        EXPECT_EQ(item.AvailableFromLevel(), row.OpenLevel) << row.Name;
        EXPECT_EQ(item.State(), row.FreshState) << row.Name;
    }
}

// "Rowdy" costs 500 soft coins, exactly the starting balance, so the purchase leaves 0. "Coach" is
// open at level 2 as well but costs 600, so that purchase throws and the selection stays on
// "Rowdy".
TEST_F(ShopMenuTest, ABoughtWeaponBecomesTheSelectionThatTheNextRunLoads)
{
    OpenMenu();
    Profile().SetPlayerExp(100); // level 2 opens "Rowdy" and "Coach"
    ASSERT_EQ(Weapons().FindItem("Rowdy")->State(), ShopItemState::Priced);
    ShopPurchase::BySoftCoins(*Weapons().FindItem("Rowdy"));
    EXPECT_EQ(Profile().SoftCoins(), 0);
    EXPECT_EQ(Weapons().GetSelectedWeapon()->Name, "Rowdy");
    // The store keeps the name of the weapon's scene object, not the Name that the shop shows.
    EXPECT_EQ(Platform().Store().GetString("sw"), Weapons().GetSelectedWeapon()->GetSceneObject()->GetName());
    EXPECT_EQ(Weapons().FindItem("Rowdy")->State(), ShopItemState::Owned);
    EXPECT_THROW(ShopPurchase::BySoftCoins(*Weapons().FindItem("Coach")), PurchaseError);
    EXPECT_EQ(Weapons().GetSelectedWeapon()->Name, "Rowdy");
}

// Follows one payment from Buy to the finished receipt, then offers the same receipt a second
// time.
TEST_F(ShopMenuTest, ABundlePaymentGrantsBothItemsOnceWithoutCoinsAndSelectsThem)
{
    OpenMenu();
    int completions = 0;
    const Engine::ListenerToken token = EventManager::KimboRukenBought.Add([&completions] { ++completions; });
    BundleShop::Instance()->Buy(BundleShop::BundleFor(CharacterName::Kimbo));
    // Only reports the payment as made. Nothing may be expected of the items before the following
    // step has run.
    Platform().Purchases().Complete(PurchaseResult::Purchased);
    Step(); // the grant runs on the main thread's queue

    EXPECT_TRUE(CharacterService::IsCharacterInProfile(CharacterName::Kimbo));
    EXPECT_TRUE(WeaponService::IsWeaponInProfile("Ruken"));
    // Both balances keep their starting values, as a bundle is paid for with money and not with
    // coins.
    EXPECT_EQ(Profile().SoftCoins(), 500);
    EXPECT_EQ(Profile().HardCoins(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Characters().GetSelectedCharacter()->Name, CharacterName::Kimbo);
    EXPECT_EQ(Weapons().GetSelectedWeapon()->Name, "Ruken");
    // The receipt is finished once the items are granted. Until then it would count as unfinished
    // and be offered again at the next start.
    EXPECT_EQ(Platform().Purchases().Finished(), (std::vector<std::string>{"test-1"}));
    EXPECT_TRUE(Platform().Purchases().Unfinished().empty());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"payment_succeed", "skin_unlock"}));
    EXPECT_EQ(Platform().Analytics().Events()[0].Parameters, (Engine::AnalyticsParameters{{"account_level", "1"},
                                                                                          {"inapp_id", "ninja_pack"},
                                                                                          {"currency", "USD"},
                                                                                          {"price", "4.99"},
                                                                                          {"inapp_type", "bundle"}}));

    // The store offers the same payment again (the game stopped before it was told): only finished.
    const PurchaseReceipt again{"test-1", "ninja_pack", "USD", 4.99f};
    // The receipt has the id "test-1" that was granted above, so Complete returns false and
    // neither raises the delegate nor adds items again.
    EXPECT_FALSE(BundleShop::Instance()->Complete(again));
    EXPECT_EQ(completions, 1);
    // Bob and Mabel, who are owned from the start, plus Kimbo.
    EXPECT_EQ(CharacterService::GetCharactersInProfileAmount(), 3);
    // The delegate is static, and the listener holds a reference to the local counter, so it must
    // go before the test ends.
    EventManager::KimboRukenBought.Remove(token);
}

// Two payments wait before the menu opens, because the grant under test happens during start-up.
// The known product is granted, recorded under its receipt id and finished. The unknown one causes
// a warning and stays unfinished.
TEST_F(ShopMenuTest, APaymentLeftFromAnEarlierRunIsGrantedAtStartUp)
{
    Platform().Purchases().AddUnfinished({"earlier-7", "nautical_pack", "EUR", 2.49f});
    Platform().Purchases().AddUnfinished({"earlier-8", "gold_pack", "EUR", 0.99f});
    OpenMenu();
    EXPECT_TRUE(CharacterService::IsCharacterInProfile(CharacterName::Rob));
    EXPECT_TRUE(WeaponService::IsWeaponInProfile("Harpoon"));
    EXPECT_TRUE(BundleShop::IsGranted("earlier-7"));
    EXPECT_EQ(Platform().Purchases().Unfinished().size(), 1u); // the unknown product stays for a later version
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "unknown product \"gold_pack\""));
}

// Runs both outcomes for the pack that holds Rob and "Harpoon".
TEST_F(ShopMenuTest, ACancelledOrFailedPaymentGrantsNothing)
{
    OpenMenu();
    for (PurchaseResult result : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        BundleShop::Instance()->Buy(BundleShop::BundleFor("Harpoon"));
        Platform().Purchases().Complete(result);
        // Gives the main thread's queue its turn, so a grant queued by mistake would have happened
        // before the checks below.
        Step();
    }
    EXPECT_FALSE(CharacterService::IsCharacterInProfile(CharacterName::Rob));
    EXPECT_FALSE(WeaponService::IsWeaponInProfile("Harpoon"));
    EXPECT_TRUE(Platform().Purchases().Finished().empty());
    EXPECT_TRUE(EventNames().empty());
}

// The bundle table is static, so no menu is opened. A bundle can be found through its character or
// its weapon, and both ways must lead to the same product.
TEST(BundleTableTest, KimboAndRukenAreTheNinjaPackAndEveryOtherBundleItemIsNautical)
{
    EXPECT_EQ(BundleShop::BundleFor(CharacterName::Kimbo).ProductId, "ninja_pack");
    EXPECT_EQ(BundleShop::BundleFor("Ruken").ProductId, "ninja_pack");
    EXPECT_EQ(BundleShop::BundleFor(CharacterName::Rob).ProductId, "nautical_pack");
    EXPECT_EQ(BundleShop::BundleFor("Harpoon").ProductId, "nautical_pack");
    // Compares addresses: the bundle has to refer to the shared delegate itself, as listeners
    // added to EventManager would never hear a copy.
    EXPECT_EQ(&BundleShop::BundleFor(CharacterName::Kimbo).Completed, &EventManager::KimboRukenBought);
    EXPECT_EQ(&BundleShop::BundleFor("Harpoon").Completed, &EventManager::NauticalPackBought);
    // An unknown product id gives null, not a default bundle, so callers have to check the result.
    EXPECT_EQ(BundleShop::FindBundle("gold_pack"), nullptr);
}

// The two catalogues treat a cleared selection differently. The character falls back to Bob, who
// is owned from the start, so callers get a character, while the selected weapon can be null and
// has to be checked.
TEST_F(ShopMenuTest, WithNothingSelectedTheCatalogueOffersBob)
{
    OpenMenu();
    Characters().SetSelectedCharacter(nullptr);
    ASSERT_NE(Characters().GetSelectedCharacter(), nullptr);
    EXPECT_EQ(Characters().GetSelectedCharacter()->Name, CharacterName::Bob);
    Weapons().SetSelectedWeapon(nullptr);
    EXPECT_EQ(Weapons().GetSelectedWeapon(), nullptr); // a weapon may stay unselected
}
