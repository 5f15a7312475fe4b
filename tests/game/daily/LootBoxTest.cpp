/*
 * Checks loot boxes from the odds of a single draw up to the quest chests that open them on
 * screen. LootBox picks a rarity and then an item, exchanges what the player already owns for
 * coins, and keeps the drawn item in the store until it is paid. The first tests use boxes filled
 * by hand and compare shares over many draws. The later ones build a repository, an opening screen
 * and two chests, and follow the path from Claim through the opening to the payment. Leaving the
 * screen or killing the process must not change what was drawn or how often it is paid.
 */
#include "tests/game/daily/DailyFixture.h"

#include "tests/support/KilledWriter.h"

#include "engine/core/Random.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/daily/ChestOpeningUI.h"
#include "game/daily/DailyQuestRepository.h"
#include "game/daily/LootBox.h"
#include "game/daily/QuestChestUI.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardKey.h"
#include "game/daily/RewardWeapon.h"
#include "game/shell/EventManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

using namespace Development::Daily;
using Development::CoinType;
using Development::LootBoxItemRarity;
using ::testing::ElementsAre;

namespace {

LootBoxItem Coins(CoinType type, int amount, LootBoxItemRarity rarity)
{
    return {std::make_unique<RewardCoins>(type, amount), rarity};
}

LootBoxItem CharacterItem(const char* name, LootBoxItemRarity rarity)
{
    return {std::make_unique<RewardCharacter>(name), rarity};
}

LootBoxItem WeaponItem(const char* name, LootBoxItemRarity rarity)
{
    return {std::make_unique<RewardWeapon>(name), rarity};
}

// Gives texts such as "Coins Soft 3000 3", where the last number is the rarity: 0 Common, 1 Rare,
// 2 Epic, 3 Legendary. The order of the list is kept, so tests also check where items were moved.
std::vector<std::string> ItemsOf(const std::vector<LootBoxItem>& items)
{
    std::vector<std::string> text;
    for (const LootBoxItem& item : items) {
        text.push_back(Testing::DailyFixture::Describe(*item.Reward) + " " +
                       std::to_string(static_cast<int>(item.Rarity)));
    }
    return text;
}

class LootBoxTest : public Testing::DailyFixture {
public:
    // Exchanging owned items needs a profile, so the game is started before a box is used.
    LootBoxTest() { Start(); }

    // How often each item (by description) comes out of `draws` draws.
    std::map<std::string, double> Shares(LootBox& box, int draws)
    {
        std::map<std::string, double> shares;
        for (int i = 0; i < draws; ++i) {
            // Adding 1 / draws per hit makes the shares sum to 1. An item that never came out has
            // no entry and reads as 0 when looked up with [].
            shares[Describe(*box.GetRandomItem()->Reward)] += 1.0 / draws;
        }
        return shares;
    }
    // The tolerance follows from the chance: for 0.65 and 40000 draws the deviation is about
    // 0.0024, so the share may be off by about 0.0095; for 0.02 it may be off by 0.0028.
    static void ExpectShare(double share, double chance, int draws, const std::string& what)
    {
        // Four standard deviations of a binomial share: a false alarm once in
        // about 16 000 runs, while a wrong border moves it far more.
        const double bound = 4.0 * std::sqrt(chance * (1.0 - chance) / draws);
        EXPECT_NEAR(share, chance, bound) << what;
    }
};

} // namespace

// Each border belongs to the rarity below it: 65 is still Common and 65.01 is Rare. The ranges end
// at 65, 91, 98 and 100, which gives chances of 65, 26, 7 and 2 percent. Values outside 0 to 100
// come out as Common.
TEST(LootBoxRarityTest, TheBordersSplitTheHundred)
{
    struct Case {
        float Value;
        LootBoxItemRarity Expected;
    };
    for (const Case& c : {Case{0.0f, LootBoxItemRarity::Common}, Case{65.0f, LootBoxItemRarity::Common},
                          Case{65.01f, LootBoxItemRarity::Rare}, Case{91.0f, LootBoxItemRarity::Rare},
                          Case{91.5f, LootBoxItemRarity::Epic}, Case{98.0f, LootBoxItemRarity::Epic},
                          Case{98.01f, LootBoxItemRarity::Legendary}, Case{100.0f, LootBoxItemRarity::Legendary},
                          Case{100.5f, LootBoxItemRarity::Common}, Case{-1.0f, LootBoxItemRarity::Common}}) {
        EXPECT_EQ(LootBox::GetItemRarity(c.Value, LootBox::GetCommonBorder(), LootBox::GetRareBorder(),
                                         LootBox::GetEpicBorder(), LootBox::GetLegendaryBorder()),
                  c.Expected)
            << c.Value;
    }
    EXPECT_EQ(LootBox::GetLegendaryBorder(), 100.0f);
}

// The rarity is drawn first and its chance is then divided evenly among its items, so two Rare
// items get 0.26 / 2 = 0.13 each. Adding an item therefore lowers the chance of the others of its
// rarity and leaves the other rarities as they were.
TEST_F(LootBoxTest, DrawsFollowTheRarityOddsSharedByTheItemsOfARarity)
{
    LootBox box("Chest", CoinType::Quest, 10);
    box.Items.push_back(Coins(CoinType::Soft, 1, LootBoxItemRarity::Common));
    box.Items.push_back(Coins(CoinType::Soft, 2, LootBoxItemRarity::Rare));
    box.Items.push_back(Coins(CoinType::Soft, 3, LootBoxItemRarity::Rare));
    box.Items.push_back(Coins(CoinType::Soft, 4, LootBoxItemRarity::Epic));
    box.Items.push_back(Coins(CoinType::Hard, 5, LootBoxItemRarity::Legendary));
    constexpr int Draws = 40000;
    std::map<std::string, double> shares = Shares(box, Draws);
    ExpectShare(shares["Coins Soft 1"], 0.65, Draws, "common");
    ExpectShare(shares["Coins Soft 2"], 0.13, Draws, "rare, one of two");
    ExpectShare(shares["Coins Soft 3"], 0.13, Draws, "rare, the other");
    ExpectShare(shares["Coins Soft 4"], 0.07, Draws, "epic");
    ExpectShare(shares["Coins Hard 5"], 0.02, Draws, "legendary");
}

// The new profile already owns Bob. He is replaced by two items of his own rarity, which split the
// 2 percent into 1 percent each and leave the other odds untouched.
TEST_F(LootBoxTest, AnOwnedLegendaryCharacterBecomesTwoCoinItemsWithHalfTheChanceEach)
{
    LootBox box("Chest", CoinType::Quest, 10);
    box.Items.push_back(CharacterItem("Bob", LootBoxItemRarity::Legendary));
    box.Items.push_back(Coins(CoinType::Soft, 1, LootBoxItemRarity::Common));
    box.Items.push_back(Coins(CoinType::Soft, 2, LootBoxItemRarity::Rare));
    box.Items.push_back(Coins(CoinType::Soft, 3, LootBoxItemRarity::Epic));
    constexpr int Draws = 40000;
    std::map<std::string, double> shares = Shares(box, Draws);
    // The draws themselves changed the list: no call to ReplacePlayerProfileItems was needed. The
    // coins stand at the end, not in Bob's place.
    EXPECT_THAT(ItemsOf(box.Items), ElementsAre("Coins Soft 1 0", "Coins Soft 2 1", "Coins Soft 3 2",
                                                "Coins Soft 3000 3", "Coins Hard 60 3"));
    // Uses count instead of [], which would add the missing entry.
    EXPECT_EQ(shares.count("Character Bob"), 0u);
    ExpectShare(shares["Coins Soft 3000"], 0.01, Draws, "soft coins for the owned character");
    ExpectShare(shares["Coins Hard 60"], 0.01, Draws, "hard coins for the owned character");
}

// Removing an item moves the next one into its place, so a loop that then steps on would miss
// Mabel right after Big Boy. Siege is not owned and stays. The coins grow with the rarity: 1000
// and 20 for Rare, 2000 and 40 for Epic.
TEST_F(LootBoxTest, TwoOwnedItemsNextToEachOtherAreBothExchanged)
{
    LootBox box("Chest", CoinType::Quest, 10);
    box.Items.push_back(WeaponItem("Big Boy", LootBoxItemRarity::Rare));
    box.Items.push_back(CharacterItem("Mabel", LootBoxItemRarity::Epic));
    box.Items.push_back(WeaponItem("Siege", LootBoxItemRarity::Common));
    box.ReplacePlayerProfileItems();
    EXPECT_THAT(ItemsOf(box.Items), ElementsAre("Weapon Siege 0", "Coins Soft 1000 1", "Coins Hard 20 1",
                                                "Coins Soft 2000 2", "Coins Hard 40 2"));
}

TEST_F(LootBoxTest, ADrawOfARarityWithoutItemsFallsBackToTheFirstHardCoinsOrElseTheFirstItem)
{
    LootBox box("Chest", CoinType::Quest, 10);
    box.Items.push_back(Coins(CoinType::Soft, 7, LootBoxItemRarity::Legendary));
    box.Items.push_back(Coins(CoinType::Hard, 9, LootBoxItemRarity::Legendary));
    std::map<std::string, double> shares = Shares(box, 200);
    // 98 percent of the draws hit a rarity without items and fall back to the hard coins; the
    // Legendary 2 percent are shared by both items. About 0.99 is expected, so 0.9 leaves ample
    // room with just 200 draws.
    EXPECT_GT(shares["Coins Hard 9"], 0.9);
    LootBox soft("Soft", CoinType::Quest, 10);
    soft.Items.push_back(Coins(CoinType::Soft, 7, LootBoxItemRarity::Legendary));
    EXPECT_EQ(Describe(*soft.GetRandomItem()->Reward), "Coins Soft 7");
    LootBox empty("Empty", CoinType::Quest, 10);
    // Made ready on purpose, so that Open gives nothing because the box is empty and not because
    // it is locked.
    empty.IsReadyToOpen = true;
    EXPECT_FALSE(empty.GetRandomItem().has_value());
    EXPECT_FALSE(empty.Open().has_value());
}

TEST_F(LootBoxTest, ABoxThatIsNotReadyDoesNotOpen)
{
    LootBox box("Chest", CoinType::Quest, 10);
    box.Items.push_back(Coins(CoinType::Soft, 7, LootBoxItemRarity::Common));
    EXPECT_FALSE(box.Open().has_value());
    EXPECT_FALSE(box.IsOpened());
}

// If a new box drew again, a player could leave and return until a better item came up. The draw
// is therefore stored under the box's name, and a box made later with the same name finds it.
TEST_F(LootBoxTest, TheDrawnItemIsKeptUntilPaidSoReopeningNeverDrawsAgain)
{
    auto make = [] {
        LootBox box("QuestChest2", CoinType::Quest, 10);
        box.IsReadyToOpen = true;
        // Twenty equally likely amounts: five new draws would all match the first by chance once
        // in 3.2 million runs.
        for (int amount = 1; amount <= 20; ++amount) {
            box.Items.push_back(Coins(CoinType::Soft, amount, LootBoxItemRarity::Common));
        }
        return box;
    };
    LootBox first = make();
    const std::string drawn = Describe(*first.GetReward()->Reward);
    for (int again = 0; again < 5; ++again) {
        LootBox reopened = make(); // the screen left and the chest claimed again, or the game restarted
        EXPECT_EQ(Describe(*reopened.GetReward()->Reward), drawn);
    }
    LootBox paid = make();
    EXPECT_EQ(Describe(*paid.Open()->Reward), drawn);
    EXPECT_TRUE(paid.IsOpened());
    // Open removes the kept draw, so the next chest of that name starts with a new one.
    EXPECT_FALSE(Platform().Store().HasKey("QuestChest2.Reward"));
}

namespace {

// The quest panel's chests and the opening screen, with a small chest list.
class QuestChestTest : public Testing::DailyFixture {
public:
    QuestChestTest()
    {
        Start();
        Engine::SceneObject& menu = GetRuntime().CreateObject("Menu");
        repository = &menu.AddComponent<DailyQuestRepository>();
        // The list is replaced before InitDefault reads it. It has one owned item, Bob, and items
        // of each kind of reward.
        repository->defaultChestItems = R"([
            {"Reward":{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":100},"Rarity":0},
            {"Reward":{"Reward":"Coins","RewardType":2,"CoinType":1,"Amount":5},"Rarity":0},
            {"Reward":{"Reward":"Character","RewardType":0,"CharacterName":"Bob"},"Rarity":1},
            {"Reward":{"Reward":"Weapon","RewardType":1,"WeaponName":"Rowdy"},"Rarity":2},
            {"Reward":{"Reward":"Key","RewardType":4,"KeyType":1},"Rarity":3}])";
        repository->InitDefault();
        opening = &menu.AddComponent<ChestOpeningUI>();
        first = MakeChest("QuestChest1", 10);
        second = MakeChest("QuestChest2", 20);
        // Gives the new components a frame before a test uses them.
        Step();
    }

    // As the scene file makes it: its fields set before it is created.
    QuestChestUI* MakeChest(const char* name, int price)
    {
        Engine::SceneObject& editor = GetRuntime().CreateObject(name);
        // The template is inactive, so its copy is created inactive as well and comes to life with
        // SetActive, when Name and Price are already in place. The template is then destroyed, and
        // the returned pointer belongs to the copy.
        editor.SetActive(false);
        auto& fields = editor.AddComponent<QuestChestUI>();
        fields.Name = name;
        fields.Price = price;
        Engine::SceneObject& object = GetRuntime().Instantiate(editor);
        object.SetActive(true);
        GetRuntime().Destroy(editor);
        return object.GetComponent<QuestChestUI>();
    }

    // Claims the chest and opens it, stepping the opening to its end.
    void OpenChest(QuestChestUI& chest)
    {
        chest.Claim();
        opening->OpenChest();
        // The time for all flashes and the pause before payment, plus 0.2 seconds so that the last
        // frame is surely past the end.
        StepSeconds(ChestOpeningUI::Flashes * ChestOpeningUI::FlashWait + ChestOpeningUI::PayDelay + 0.2f);
    }

    // These components belong to their scene objects; the fixture only points to them.
    DailyQuestRepository* repository = nullptr;
    ChestOpeningUI* opening = nullptr;
    QuestChestUI* first = nullptr;
    QuestChestUI* second = nullptr;
};

} // namespace

// A price is a threshold on the quest coins and is not taken from them. With 25 coins the first
// chest, at 10, is opened and the second, at 20, stays unlockable; had the 10 been spent, 15 would
// be left and the second chest locked.
TEST_F(QuestChestTest, AChestUnlocksAtItsPriceAndOpeningSpendsNoQuestCoins)
{
    EXPECT_EQ(first->GetState(), QuestChestUI::ChestState::Locked);
    Profile().SetQuestCoins(12);
    EXPECT_EQ(first->GetState(), QuestChestUI::ChestState::Unlockable);
    EXPECT_EQ(second->GetState(), QuestChestUI::ChestState::Locked);
    Profile().SetQuestCoins(25);
    OpenChest(*first);
    EXPECT_EQ(first->GetState(), QuestChestUI::ChestState::Opened);
    EXPECT_EQ(Profile().QuestCoins(), 25);
    EXPECT_EQ(second->GetState(), QuestChestUI::ChestState::Unlockable);
    OpenChest(*second);
    EXPECT_EQ(second->GetState(), QuestChestUI::ChestState::Opened);
    // The opened state is stored as 1 under the chest's name.
    EXPECT_EQ(Platform().Store().GetInt("QuestChest1"), 1);
    EXPECT_EQ(Platform().Store().GetInt("QuestChest2"), 1);
}

// Here the owned character is left out of the list altogether, unlike in a box, where it is
// exchanged for coins.
TEST_F(QuestChestTest, TheChestOffersOnlyWhatThePlayerDoesNotOwn)
{
    EXPECT_THAT(ItemsOf(QuestChestUI::GetAvailableLootBoxItems(repository->ChestItems())),
                ElementsAre("Coins Soft 100 0", "Coins Hard 5 0", "Weapon Rowdy 2", "Key Epic 3"));
}

TEST_F(QuestChestTest, TheOpeningFlashesTenPicturesEndingWithTheRewardThenPaysIt)
{
    Profile().SetQuestCoins(10);
    std::vector<std::string> opened;
    const auto token = Development::Events::EventManager::ChestOpened.Add(
        [&](LootBox* box, LootBoxItem* item) { opened.push_back(box->Name + " " + Describe(*item->Reward)); });
    // Claim only hands the chest to the opening screen, which stays closed until OpenChest is
    // called.
    first->Claim();
    EXPECT_EQ(opening->GetStage(), ChestOpeningUI::Stage::Closed);
    opening->OpenChest();
    // The draw is already kept at this point, so asking for it early returns the item that will be
    // paid and does not disturb the opening.
    const std::string reward = Describe(*first->Box()->GetReward()->Reward);
    StepSeconds(1.0f);
    EXPECT_EQ(opening->GetStage(), ChestOpeningUI::Stage::Opening);
    EXPECT_TRUE(opened.empty());
    // 2.2 seconds in all. The chest is announced once the flashes and the pause are over, not when
    // the opening begins.
    StepSeconds(1.2f);
    // The listener refers to local variables, so it is removed before they go out of scope.
    Development::Events::EventManager::ChestOpened.Remove(token);
    EXPECT_EQ(opening->GetStage(), ChestOpeningUI::Stage::Received);
    EXPECT_FLOAT_EQ(opening->Progress(), 1.0f);
    ASSERT_EQ(opening->Flashed().size(), 10u);
    EXPECT_EQ(opening->Flashed().back(), first->Box()->GetReward()->GetSprite());
    // Neighboring pictures must differ, but the loop stops short of the last one: that picture is
    // the reward, whatever was shown before it.
    for (size_t i = 1; i + 1 < opening->Flashed().size(); ++i) {
        EXPECT_NE(opening->Flashed()[i], opening->Flashed()[i - 1]) << i;
    }
    EXPECT_THAT(opened, ElementsAre("QuestChest1 " + reward));
}

// With a single item no two neighboring pictures can differ, so picking a different one must not
// loop forever or end the flashes early. The payment adds 40 to the starting 500.
TEST_F(QuestChestTest, AChestOfOneItemStillFlashesAndPays)
{
    repository->defaultChestItems =
        R"([{"Reward":{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":40},"Rarity":2}])";
    repository->InitDefault();
    Profile().SetQuestCoins(10);
    OpenChest(*first);
    EXPECT_EQ(opening->Flashed().size(), 10u);
    EXPECT_EQ(opening->AmountLabel(), "+40");
    EXPECT_EQ(Profile().SoftCoins(), 540);
}

// Once the opening has begun, the item is owed to the player. Switching the screen off pays it at
// once, and switching it on again must not resume the opening and pay a second time.
TEST_F(QuestChestTest, LeavingTheScreenMidOpeningPaysTheDrawnItemOnce)
{
    repository->defaultChestItems =
        R"([{"Reward":{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":40},"Rarity":0},
        {"Reward":{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":70},"Rarity":0}])";
    repository->InitDefault();
    Profile().SetQuestCoins(10);
    first->Claim();
    opening->OpenChest();
    StepSeconds(0.5f);
    opening->GetSceneObject()->SetActive(false); // off to a match
    EXPECT_TRUE(first->IsOpen());
    // Either item may have been drawn, so the amount is taken from the profile and must stay the
    // same after the screen returns.
    const int paid = Profile().SoftCoins() - 500;
    EXPECT_TRUE(paid == 40 || paid == 70) << paid;
    opening->GetSceneObject()->SetActive(true);
    StepSeconds(3.0f);
    EXPECT_EQ(Profile().SoftCoins() - 500, paid);
    first->Claim(); // opened: nothing more to claim
    EXPECT_EQ(opening->GetStage(), ChestOpeningUI::Stage::Received);
}

// The loop opens and pays the same chest over and over until the process is killed. What is left
// on disk must not show a chest that is opened while its draw still waits.
TEST_F(QuestChestTest, AKillWhileAChestIsPaidNeverLeavesItOpenedAndUnpaidOrPaidTwice)
{
    Engine::TemporaryFolder folder;
    const auto file = folder.Path() / Engine::SqliteKeyValueStore::FileName;
    auto memory = Engine::Services::SetStore(std::make_unique<Engine::SqliteKeyValueStore>(file));
    repository->defaultChestItems =
        R"([{"Reward":{"Reward":"Coins","RewardType":3,"CoinType":0,"Amount":100},"Rarity":0}])";
    repository->InitDefault();
    const bool killed = Testing::KillWhileWriting([this](const std::function<void()>& started) {
        Profile().SetQuestCoins(10);
        for (int round = 0;; ++round) {
            // Opening marks the chest and may change its list, so both are reset before the next
            // round.
            first->Box()->SetIsOpened(false); // a new quest set
            first->Box()->Items = repository->ChestItems();
            first->Box()->GetReward();
            first->Box()->Open(false);
            // If this call stored a new draw for a chest that is already opened, a kill here would
            // leave both on disk and fail the check below.
            first->Box()->GetReward(); // the next draw comes with the next chest
            Profile().IncreaseCoins(CoinType::Soft, 100);
            if (round == 0) {
                started();
            }
        }
    });
    ASSERT_TRUE(killed);
    // Reads the file directly instead of through the running game, whose memory says nothing about
    // what was saved. The default of -1 keeps a missing entry apart from a stored 0.
    Engine::SqliteKeyValueStore store(file);
    const bool opened = store.GetInt("QuestChest1", -1) == 1;
    const bool drawKept = store.HasKey("QuestChest1.Reward");
    EXPECT_FALSE(opened && drawKept) << "opened and still waiting to be paid";
    // Each round pays 100, so a remainder would mean a payment was written in part. A missing
    // entry counts as the starting 500.
    EXPECT_EQ((store.GetInt("SoftCoins", 500) - 500) % 100, 0);
    Engine::Services::SetStore(std::move(memory));
}
