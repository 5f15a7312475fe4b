#pragma once

#include "engine/platform/InAppPurchases.h"

#include <filesystem>

namespace Engine {

// A store on the device itself, for desktop and headless play: every purchase
// succeeds at no cost (or ends with the configured outcome), at once on the
// caller's thread. Unfinished payments are kept in "purchases.json" in the data
// folder, written whole, so they outlive a killed game; a damaged file is moved
// aside with a warning and counts as empty.
class LocalInAppPurchases final : public IInAppPurchases {
public:
    static constexpr const char* FileName = "purchases.json";
    static constexpr const char* Currency = "local";

    explicit LocalInAppPurchases(std::filesystem::path file, PurchaseResult outcome = PurchaseResult::Purchased);

    void Buy(std::string_view productId, PurchaseFinished finished) override;
    bool IsBuying() const override { return buying; }
    std::vector<PurchaseReceipt> Unfinished() const override;
    void Finish(std::string_view transactionId) override;

    void SetOutcome(PurchaseResult value) { outcome = value; }

private:
    std::string NewTransactionId();
    void Write(const std::vector<PurchaseReceipt>& receipts) const;

    std::filesystem::path file;
    PurchaseResult outcome;
    bool buying = false;
    unsigned counter = 0;
};

} // namespace Engine
