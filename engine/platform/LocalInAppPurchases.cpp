/*
 * Plays a purchase store against one JSON file that lists the purchases taken but not yet
 * finished. Buy appends a receipt to the file and then reports it; Finish removes the receipt by
 * its transaction id. Both read the whole list, change it and write it back, and no copy is kept
 * between calls, so the file alone decides what is unfinished.
 */
#include "engine/platform/LocalInAppPurchases.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/JsonFile.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <chrono>

namespace Engine {

namespace {

// A purchase list is a handful of entries; anything larger is not ours.
constexpr size_t MaxFileSize = 1 << 20;

// The keys must stay the same as those FromJson reads, and the same as those in lists already on
// disk.
nlohmann::json ToJson(const PurchaseReceipt& receipt)
{
    return {{"transaction", receipt.TransactionId},
            {"product", receipt.ProductId},
            {"currency", receipt.Currency},
            {"price", receipt.Price}};
}

// A missing key or a value of the wrong type throws a JSON exception, which Parse turns into a
// FileFormatError.
PurchaseReceipt FromJson(const nlohmann::json& entry)
{
    return {entry.at("transaction").get<std::string>(), entry.at("product").get<std::string>(),
            entry.at("currency").get<std::string>(), entry.at("price").get<float>()};
}

std::vector<PurchaseReceipt> Parse(const std::filesystem::path& file, const std::string& text)
{
    // A text of exactly 1 << 20 = 1048576 bytes still passes; one byte more is refused before any
    // parsing.
    if (text.size() > MaxFileSize) {
        throw FileFormatError(file, 0, 0, "larger than a purchase list can be");
    }
    const nlohmann::json list = JsonFile::Parse(text, file);
    std::vector<PurchaseReceipt> receipts;
    // One bad entry rejects the whole list, so a caller gets either all the receipts or an error.
    try {
        for (const nlohmann::json& entry : list.at("unfinished")) {
            receipts.push_back(FromJson(entry));
        }
    } catch (const nlohmann::json::exception& error) {
        throw FileFormatError(file, 0, 0, error.what());
    }
    return receipts;
}

} // namespace

LocalInAppPurchases::LocalInAppPurchases(std::filesystem::path file, PurchaseResult outcome)
    : file(std::move(file)), outcome(outcome)
{
}

std::vector<PurchaseReceipt> LocalInAppPurchases::Unfinished() const
{
    // A malformed file is moved aside, while one that cannot be read only logs a warning. Both end
    // in an empty list, so callers need no error handling for the read.
    try {
        const std::optional<std::string> text = AtomicFile::Read(file);
        return text ? Parse(file, *text) : std::vector<PurchaseReceipt>{};
    } catch (const FileFormatError& error) {
        AtomicFile::MoveAside(file, error.what());
    } catch (const FileError& error) {
        Log::Warning(Format("Unfinished purchases cannot be read: {}", error.what()));
    }
    return {};
}

void LocalInAppPurchases::Write(const std::vector<PurchaseReceipt>& receipts) const
{
    nlohmann::json list = nlohmann::json::array();
    for (const PurchaseReceipt& receipt : receipts) {
        list.push_back(ToJson(receipt));
    }
    JsonFile::Write(file, {{"unfinished", list}});
}

std::string LocalInAppPurchases::NewTransactionId()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The counter tells apart two ids made within the same microsecond. It starts again with each
    // object, so the time is what separates one run from the next. A first id looks like
    // "local-1700000000000000-1".
    return Format("local-{}-{}", std::chrono::duration_cast<std::chrono::microseconds>(now).count(), ++counter);
}

void LocalInAppPurchases::Buy(std::string_view productId, PurchaseFinished finished)
{
    // A purchase that is refused here ends before the file is touched, with an empty receipt.
    if (buying || outcome != PurchaseResult::Purchased) {
        finished(buying ? PurchaseResult::Cancelled : outcome, PurchaseReceipt{});
        return;
    }
    PurchaseReceipt receipt{NewTransactionId(), std::string(productId), Currency, 0.0f};
    try {
        // Kept before it is reported, so a game killed before the grant grants it at the next start.
        std::vector<PurchaseReceipt> receipts = Unfinished();
        receipts.push_back(receipt);
        Write(receipts);
    } catch (const FileError& error) {
        // Without a record on disk the purchase is reported as Failed, so the caller is not told
        // to grant something the file does not list.
        Log::Error(Format("Purchase of \"{}\" not taken: {}", productId, error.what()));
        finished(PurchaseResult::Failed, PurchaseReceipt{});
        return;
    }
    // Set only around the callback: a Buy made from inside it ends at once with Cancelled.
    buying = true;
    finished(PurchaseResult::Purchased, receipt);
    buying = false;
}

void LocalInAppPurchases::Finish(std::string_view transactionId)
{
    std::vector<PurchaseReceipt> receipts = Unfinished();
    const auto removed =
        std::erase_if(receipts, [&](const PurchaseReceipt& r) { return r.TransactionId == transactionId; });
    // An unknown id, or one finished before, leaves the file unwritten.
    if (removed == 0) {
        return;
    }
    try {
        Write(receipts);
    } catch (const FileError& error) {
        // Offered again at the next start; the game's own record keeps it from paying twice.
        Log::Warning(Format("Finished purchase {} stays listed: {}", transactionId, error.what()));
    }
}

} // namespace Engine
