/*
 * Holds the one installed ownership source, created as StoredOwnedItems on first use.
 */
#include "game/daily/OwnedItems.h"

#include "game/daily/StoredOwnedItems.h"

namespace Development::Daily {

namespace {

std::unique_ptr<IOwnedItems>& Installed()
{
    static std::unique_ptr<IOwnedItems> items = std::make_unique<StoredOwnedItems>();
    return items;
}

} // namespace

IOwnedItems& OwnedItems::Get()
{
    return *Installed();
}

std::unique_ptr<IOwnedItems> OwnedItems::Install(std::unique_ptr<IOwnedItems> items)
{
    // Null is replaced before the swap, so the holder is not left empty and Get can dereference
    // it.
    if (items == nullptr) {
        items = std::make_unique<StoredOwnedItems>();
    }
    return std::exchange(Installed(), std::move(items));
}

} // namespace Development::Daily
