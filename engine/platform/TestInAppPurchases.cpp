/*
 * Plays a store without real payments. A request is answered at once or held until Complete, and a
 * request that is not refused ends in Report, which makes the receipt and calls back. A receipt
 * stays in the unfinished list until Finish is given its transaction id.
 */
#include "engine/platform/TestInAppPurchases.h"

#include <stdexcept>

namespace Engine {

void TestInAppPurchases::Buy(std::string_view productId, PurchaseFinished callback)
{
    products.emplace_back(productId);
    if (pending) {
        callback(PurchaseResult::Cancelled, PurchaseReceipt{});
    } else if (automaticResult) {
        Report(*automaticResult, std::string(productId), callback);
    } else {
        pending = std::move(callback);
        pendingProduct = productId;
    }
}

void TestInAppPurchases::Complete(PurchaseResult result)
{
    if (!pending) {
        throw std::logic_error("No purchase is in progress");
    }
    // The slot is emptied before the callback runs, so that the callback can start another
    // purchase without being cancelled.
    PurchaseFinished callback = std::move(pending);
    pending = nullptr;
    Report(result, pendingProduct, callback);
}

void TestInAppPurchases::Report(PurchaseResult result, const std::string& productId, const PurchaseFinished& callback)
{
    if (result != PurchaseResult::Purchased) {
        callback(result, PurchaseReceipt{});
        return;
    }
    // Only a Purchased result takes a number: the first gets "test-1", the next "test-2".
    PurchaseReceipt receipt{"test-" + std::to_string(nextTransaction++), productId, "USD", 4.99f};
    // Listed before the callback runs, so that the callback can already finish this payment.
    unfinished.push_back(receipt);
    callback(result, receipt);
}

void TestInAppPurchases::Finish(std::string_view transactionId)
{
    finished.emplace_back(transactionId);
    std::erase_if(unfinished, [&](const PurchaseReceipt& r) { return r.TransactionId == transactionId; });
}

} // namespace Engine
