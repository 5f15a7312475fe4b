#pragma once

#include "engine/platform/InAppPurchases.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A store for tests: a purchase is held until the test completes it (or ends
// at once with an automatic result); payments stay unfinished until the game
// finishes them, and a test may add some as if left from an earlier run.
class TestInAppPurchases final : public IInAppPurchases {
public:
    void Buy(std::string_view productId, PurchaseFinished finished) override;
    bool IsBuying() const override { return static_cast<bool>(pending); }
    std::vector<PurchaseReceipt> Unfinished() const override { return unfinished; }
    void Finish(std::string_view transactionId) override;

    // Reports the held purchase; throws std::logic_error when none is held.
    // A Purchased result takes the payment, with a fresh transaction id.
    void Complete(PurchaseResult result);
    void SetAutomaticResult(std::optional<PurchaseResult> result) { automaticResult = result; }
    void AddUnfinished(PurchaseReceipt receipt) { unfinished.push_back(std::move(receipt)); }
    const std::vector<std::string>& Products() const { return products; }
    const std::vector<std::string>& Finished() const { return finished; }

private:
    void Report(PurchaseResult result, const std::string& productId, const PurchaseFinished& callback);

    PurchaseFinished pending;
    std::string pendingProduct;
    std::optional<PurchaseResult> automaticResult;
    std::vector<PurchaseReceipt> unfinished;
    std::vector<std::string> products;
    std::vector<std::string> finished;
    int nextTransaction = 1;
};

} // namespace Engine
