/*
 * Sells bundles of one character and one weapon, and sees that a paid purchase is granted once.
 * Buy sends the store's answer through the main thread dispatcher, when there is one, to
 * OnPurchaseFinished; purchases left from an earlier run enter through CompleteUnfinished. Both
 * paths meet in Complete, which checks the receipt, saves the grant with its transaction id,
 * finishes the purchase at the store and then announces it. The stored list of transaction ids is
 * what tells a repeated receipt from a new one.
 */
#include "game/profile/BundleShop.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/profile/CharacterService.h"
#include "game/profile/MockCharacterRepository.h"
#include "game/profile/MockWeaponRepository.h"
#include "game/profile/OwnedList.h"
#include "game/profile/SavedStep.h"
#include "game/profile/StoredValues.h"
#include "game/profile/WeaponService.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/EventManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/MainThreadDispatcher.h"
#include "game/shell/WeaponNames.h"

#include <array>

namespace Development::Profile {

using Events::EventManager;

namespace {

// Built on the first call and kept until the program ends, so the references, pointers and span
// given out below stay valid. BundleFor relies on the order: Kimbo's pack is at 0, Rob's at 1.
const std::array<Bundle, 2>& AllBundles()
{
    static const std::array<Bundle, 2> Packs{{
        {"ninja_pack", CharacterName::Kimbo, WeaponNames::Ruken, EventManager::KimboRukenBought},
        {"nautical_pack", CharacterName::Rob, WeaponNames::Harpoon, EventManager::NauticalPackBought},
    }};
    return Packs;
}

// The selection follows the grant, as after any purchase, when the menu's catalogue holds the items.
void SelectGranted(const Bundle& bundle)
{
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    // A repository of another type, or one without the item, is passed over; the grant is already
    // saved by then, so only the selection is skipped.
    if (auto* characters = dynamic_cast<MockCharacterRepository*>(game->GetCharacterRepository())) {
        if (CharacterShopItem* item = characters->FindItem(bundle.Character)) {
            item->Select();
        }
    }
    if (auto* weapons = dynamic_cast<MockWeaponRepository*>(game->GetWeaponRepository())) {
        if (WeaponShopItem* item = weapons->FindItem(bundle.Weapon)) {
            item->Select();
        }
    }
}

} // namespace

std::span<const Bundle> BundleShop::Bundles()
{
    return AllBundles();
}

// Always gives a bundle: any character other than Kimbo, not just Rob, gets the second one.
const Bundle& BundleShop::BundleFor(CharacterName character)
{
    return character == CharacterName::Kimbo ? AllBundles()[0] : AllBundles()[1];
}

const Bundle& BundleShop::BundleFor(std::string_view weapon)
{
    return weapon == WeaponNames::Ruken ? AllBundles()[0] : AllBundles()[1];
}

// Unlike BundleFor, this gives null for an id it does not know, which lets Complete refuse the
// receipt.
const Bundle* BundleShop::FindBundle(std::string_view productId)
{
    for (const Bundle& bundle : AllBundles()) {
        if (bundle.ProductId == productId) {
            return &bundle;
        }
    }
    return nullptr;
}

void BundleShop::OnCreated()
{
    // The flag keeps an instance that failed to claim the shared place from completing purchases
    // or releasing that place.
    claimed = Claim(*this, DuplicateRule::DestroyObject);
}

void BundleShop::OnFirstFrame()
{
    if (claimed) {
        CompleteUnfinished();
    }
}

void BundleShop::OnDestroyed()
{
    if (claimed) {
        Release(*this);
    }
}

// A purchase may be left over because the run ended before its grant or between the grant and
// Finish. Complete tells the two apart by the transaction id.
void BundleShop::CompleteUnfinished()
{
    for (const Engine::PurchaseReceipt& receipt : Engine::Services::Purchases().Unfinished()) {
        Engine::Log::Info(Engine::Format("Completing purchase {} of \"{}\" left from an earlier run",
                                         receipt.TransactionId, receipt.ProductId));
        Complete(receipt);
    }
}

void BundleShop::Buy(const Bundle& bundle)
{
    // The shop may be gone when the store answers. The job then does nothing and does not finish
    // the purchase.
    Engine::Ref<BundleShop> self = this;
    Engine::Services::Purchases().Buy(bundle.ProductId,
                                      [self](Engine::PurchaseResult result, const Engine::PurchaseReceipt& receipt) {
                                          // The store may answer on its own thread; the grant runs on the main thread.
                                          MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
                                          // Everything is captured by value, since the job may run
                                          // after this callback has returned.
                                          auto job = [self, result, receipt] {
                                              if (BundleShop* shop = self.Get()) {
                                                  shop->OnPurchaseFinished(result, receipt);
                                              }
                                          };
                                          if (dispatcher != nullptr) {
                                              dispatcher->AddJob(std::move(job));
                                          } else {
                                              job();
                                          }
                                      });
}

void BundleShop::OnPurchaseFinished(Engine::PurchaseResult result, const Engine::PurchaseReceipt& receipt)
{
    if (result != Engine::PurchaseResult::Purchased) {
        Engine::Log::Info(Engine::Format("Bundle purchase {}; nothing granted",
                                         result == Engine::PurchaseResult::Cancelled ? "cancelled" : "failed"));
        return;
    }
    Complete(receipt);
}

bool BundleShop::IsGranted(std::string_view transactionId)
{
    return OwnedList::Contains(StoredValues::ReadString(CompletedPurchasesKey, ""), transactionId);
}

bool BundleShop::Complete(const Engine::PurchaseReceipt& receipt)
{
    const Bundle* bundle = FindBundle(receipt.ProductId);
    if (bundle == nullptr) {
        Engine::Log::Warning(Engine::Format("Purchase {} is of an unknown product \"{}\"; left unfinished",
                                            receipt.TransactionId, receipt.ProductId));
        return false;
    }
    // The id has to be found again as one entry of the stored list. An empty id or one holding a
    // comma could not be, so a repeated receipt would not be recognised.
    if (receipt.TransactionId.empty() || receipt.TransactionId.find(',') != std::string::npos) {
        Engine::Log::Warning(Engine::Format("Purchase of \"{}\" has an unusable transaction id \"{}\"; left unfinished",
                                            receipt.ProductId, receipt.TransactionId));
        return false;
    }
    // A receipt already granted skips Grant and Announce but still reaches Finish, so the store
    // can close it.
    const bool granted = !IsGranted(receipt.TransactionId);
    if (granted) {
        Grant(*bundle, receipt.TransactionId);
    }
    // Finish must follow the saved grant. If the run ends between them, the next start finds the
    // id recorded and only finishes the purchase; in the other order a paid bundle could be lost.
    Engine::Services::Purchases().Finish(receipt.TransactionId);
    if (granted) {
        Announce(*bundle, receipt);
    }
    return granted;
}

void BundleShop::Grant(const Bundle& bundle, std::string_view transactionId)
{
    // Lives until the function returns, so it spans both items and the transaction record; keep
    // all these writes inside its scope.
    SavedStep step;
    CharacterService::AddCharacterToProfile(Engine::EnumToString(bundle.Character));
    WeaponService::AddWeaponInProfile(bundle.Weapon);
    const std::string record = StoredValues::ReadString(CompletedPurchasesKey, "");
    // The first id is stored on its own; later ones are appended to the list.
    StoredValues::WriteString(CompletedPurchasesKey,
                              record.empty() ? std::string(transactionId) : OwnedList::Appended(record, transactionId));
}

void BundleShop::Announce(const Bundle& bundle, const Engine::PurchaseReceipt& receipt)
{
    Engine::Log::Info(Engine::Format("Bundle \"{}\" granted: {} and \"{}\"", bundle.ProductId,
                                     Engine::EnumToString(bundle.Character), bundle.Weapon));
    // Runs only after Grant has put both items in the profile. The bundle's own event comes last,
    // after the selection.
    EventManager::OnCharacterBought.Raise(bundle.Character);
    EventManager::OnWeaponBought.Raise(std::string(bundle.Weapon));
    SelectGranted(bundle);
    Services::AnalyticsManager::Event_PaymentSucceed(receipt.ProductId, receipt.Currency, receipt.Price, "bundle");
    Services::AnalyticsManager::Event_SkinUnlock(Engine::EnumToString(bundle.Character), "bundle");
    bundle.Completed.Raise();
}

} // namespace Development::Profile
