/*
 * Checks two in-app purchase services through the callback that Buy takes. The local one keeps
 * paid but unfinished receipts in a file, so these tests open several stores on one path and look
 * at what a later store finds there. A payment leaves that list when Finish names its transaction.
 * The test double instead holds a purchase open until Complete is called.
 */
#include "engine/platform/LocalInAppPurchases.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestInAppPurchases.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using Engine::LocalInAppPurchases;
using Engine::PurchaseReceipt;
using Engine::PurchaseResult;

namespace {

struct Outcome {
    PurchaseResult Result = PurchaseResult::Failed;
    PurchaseReceipt Receipt;
};

// Turns the callback into a return value. The lambda writes to a local by reference, so the store
// has to answer before its Buy returns; if it has not, the expectation fails and the caller gets
// the default Failed outcome with an empty receipt.
Outcome Buy(Engine::IInAppPurchases& store, std::string_view product)
{
    std::optional<Outcome> outcome;
    store.Buy(product, [&outcome](PurchaseResult result, const PurchaseReceipt& receipt) {
        outcome = Outcome{result, receipt};
    });
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(Outcome{});
}

class LocalPurchasesTest : public ::testing::Test {
public:
    std::filesystem::path File() const { return folder.Path() / LocalInAppPurchases::FileName; }

    Engine::TemporaryFolder folder;
    Engine::LogCapture log;
};

} // namespace

TEST_F(LocalPurchasesTest, APaymentStaysUnfinishedAcrossRunsUntilTheGameFinishesIt)
{
    std::string transaction;
    {
        LocalInAppPurchases store(File());
        const Outcome outcome = Buy(store, "ninja_pack");
        ASSERT_EQ(outcome.Result, PurchaseResult::Purchased);
        EXPECT_EQ(outcome.Receipt.ProductId, "ninja_pack");
        EXPECT_EQ(outcome.Receipt.Currency, "local");
        transaction = outcome.Receipt.TransactionId;
        EXPECT_FALSE(transaction.empty());
        const Outcome second = Buy(store, "nautical_pack");
        EXPECT_NE(second.Receipt.TransactionId, transaction);
    }
    // The first store is gone by now, so both receipts can only come from the file, oldest first.
    LocalInAppPurchases later(File()); // as after a game killed before granting
    ASSERT_EQ(later.Unfinished().size(), 2u);
    EXPECT_EQ(later.Unfinished()[0].TransactionId, transaction);
    later.Finish(transaction);
    // An id that no receipt carries is ignored: the list goes from 2 to 1 through the call above
    // alone, and nothing is logged.
    later.Finish("never-paid");
    ASSERT_EQ(later.Unfinished().size(), 1u);
    EXPECT_EQ(later.Unfinished()[0].ProductId, "nautical_pack");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(LocalPurchasesTest, ACancelledOrFailedPurchaseTakesNoPayment)
{
    for (PurchaseResult result : {PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        // The second argument fixes the answer that Buy will give.
        LocalInAppPurchases store(File(), result);
        const Outcome outcome = Buy(store, "ninja_pack");
        EXPECT_EQ(outcome.Result, result);
        EXPECT_TRUE(outcome.Receipt.TransactionId.empty());
        EXPECT_TRUE(store.Unfinished().empty());
    }
}

TEST_F(LocalPurchasesTest, ADamagedListIsMovedAsideWithAWarningAndCountsAsEmpty)
{
    // In turn an empty file, a field of the wrong type, a list cut short and plain bytes. An empty
    // file counts as damage here, since it is not valid JSON.
    for (const char* content : {"", "{\"unfinished\": [{\"transaction\": 3}]}", "[1, 2", "\x01\x02garbage"}) {
        std::ofstream(File(), std::ios::binary) << content;
        LocalInAppPurchases store(File());
        EXPECT_TRUE(store.Unfinished().empty()) << content;
        EXPECT_FALSE(std::filesystem::exists(File())) << content;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        aside += entry.path().filename().string().starts_with("purchases.json.corrupt-") ? 1 : 0;
    }
    // One file for each content, so the names given to files moved aside must differ even within
    // one quick loop.
    EXPECT_EQ(aside, 4);
    LocalInAppPurchases store(File()); // and buying works again
    EXPECT_EQ(Buy(store, "ninja_pack").Result, PurchaseResult::Purchased);
    EXPECT_EQ(store.Unfinished().size(), 1u);
}

TEST(TestPurchasesTest, APurchaseWaitsForTheTestAndASecondOneIsCancelled)
{
    Engine::TestInAppPurchases store;
    std::vector<PurchaseResult> results;
    const auto record = [&results](PurchaseResult result, const PurchaseReceipt&) { results.push_back(result); };
    store.Buy("ninja_pack", record);
    EXPECT_TRUE(store.IsBuying());
    store.Buy("nautical_pack", record);
    store.Complete(PurchaseResult::Purchased);
    // The second request is turned down while the first still waits, which is why Cancelled comes
    // first in the list.
    EXPECT_EQ(results, (std::vector<PurchaseResult>{PurchaseResult::Cancelled, PurchaseResult::Purchased}));
    EXPECT_EQ(store.Unfinished().size(), 1u);
    // Nothing is pending any more, and completing nothing is an error of the test itself.
    EXPECT_THROW(store.Complete(PurchaseResult::Purchased), std::logic_error);
}
