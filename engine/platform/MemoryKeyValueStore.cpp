/*
 * Works on two maps: writes and deletions change only the current one, which reads also use, and
 * Save copies it whole over the saved one.
 */
#include "engine/platform/MemoryKeyValueStore.h"

namespace Engine {

void MemoryKeyValueStore::DeleteKey(std::string_view key)
{
    if (const auto found = current.find(key); found != current.end()) {
        current.erase(found);
    }
}

void MemoryKeyValueStore::DeleteAll()
{
    current.clear();
}

bool MemoryKeyValueStore::Save()
{
    // A simulated failure leaves both maps and the save count as they were.
    if (savesFail) {
        return false;
    }
    saved = current;
    ++saveCount;
    return true;
}

std::optional<StoredValue> MemoryKeyValueStore::Read(std::string_view key) const
{
    const auto found = current.find(key);
    if (found == current.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemoryKeyValueStore::Write(std::string_view key, StoredValue value)
{
    current.insert_or_assign(std::string(key), std::move(value));
}

} // namespace Engine
