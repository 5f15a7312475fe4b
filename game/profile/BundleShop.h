#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/platform/InAppPurchases.h"
#include "game/shell/SingleInstance.h"
#include "game/shell/Vocabulary.h"

#include <span>
#include <string>
#include <string_view>

namespace Development::Profile {

// A real-money bundle: one character and one weapon sold only together.
struct Bundle {
    std::string_view ProductId;
    CharacterName Character;
    std::string_view Weapon;
    // The hub's completion event of the bundle.
    Engine::Event<>& Completed;
};

// Sells the real-money bundles through the platform's purchase store and
// grants each payment exactly once: the two items and the payment's record go
// into one saved step, and only then is the store told the payment is done.
// A payment the store offers again (the game stopped before it was told) is
// recognised by its record and only finished. The grant does not depend on
// any screen being open. Lives for the run from the menu on.
class BundleShop : public Engine::ComponentOf<BundleShop>, public SingleInstance<BundleShop> {
public:
    // Transaction ids of the payments granted, joined by ",".
    static constexpr std::string_view CompletedPurchasesKey = "CompletedPurchases";

    static std::span<const Bundle> Bundles();
    // The ninja pack for Kimbo and "Ruken", the nautical pack for any other item.
    static const Bundle& BundleFor(CharacterName character);
    static const Bundle& BundleFor(std::string_view weapon);
    // Null for an unknown product.
    static const Bundle* FindBundle(std::string_view productId);

    // Asks the store for the payment; the grant follows when it reports.
    void Buy(const Bundle& bundle);
    // Grants a payment unless it was granted before, then finishes it with
    // the store. True when this call granted it.
    bool Complete(const Engine::PurchaseReceipt& receipt);

    static bool IsGranted(std::string_view transactionId);

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnPurchaseFinished(Engine::PurchaseResult result, const Engine::PurchaseReceipt& receipt);
    static void Grant(const Bundle& bundle, std::string_view transactionId);
    static void Announce(const Bundle& bundle, const Engine::PurchaseReceipt& receipt);
    void CompleteUnfinished();

    bool claimed = false;
};

} // namespace Development::Profile
