#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class PurchaseResult { Purchased, Cancelled, Failed };

// One payment taken by the store.
struct PurchaseReceipt {
    // Unique per payment; the game records it to grant each payment once.
    std::string TransactionId;
    std::string ProductId;
    std::string Currency;
    float Price = 0.0f;
};

// The receipt is empty unless the result is Purchased.
using PurchaseFinished = std::function<void(PurchaseResult, const PurchaseReceipt&)>;

// The store for real-money purchases. A payment stays unfinished until the
// game calls Finish after granting it; unfinished payments are offered again
// after a restart, so a game stopped between payment and grant still grants.
class IInAppPurchases {
public:
    virtual ~IInAppPurchases() = default;
    // `finished` runs once, possibly on another thread: callers post their
    // work to the main-thread queue. A second purchase asked for while one is
    // in progress reports Cancelled at once.
    virtual void Buy(std::string_view productId, PurchaseFinished finished) = 0;
    virtual bool IsBuying() const = 0;
    // Payments taken and not yet finished, oldest first.
    virtual std::vector<PurchaseReceipt> Unfinished() const = 0;
    // The payment has been granted; the store forgets it.
    virtual void Finish(std::string_view transactionId) = 0;
};

} // namespace Engine
