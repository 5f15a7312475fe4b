/*
 * Keeps one entry per key, so a later write or deletion replaces the earlier one. A flag stands
 * for the deletion of everything, and the entries count as made after it.
 */
#include "engine/platform/UnsavedChanges.h"

namespace Engine {

void UnsavedChanges::Set(std::string_view key, StoredValue value)
{
    changes.insert_or_assign(std::string(key), std::optional<StoredValue>(std::move(value)));
}

void UnsavedChanges::Delete(std::string_view key)
{
    changes.insert_or_assign(std::string(key), std::nullopt);
}

void UnsavedChanges::DeleteAll()
{
    // Earlier entries can go, since the deletion would undo them anyway.
    changes.clear();
    deleteAllFirst = true;
}

UnsavedChanges::Say UnsavedChanges::About(std::string_view key, std::optional<StoredValue>& value) const
{
    const auto found = changes.find(key);
    if (found == changes.end()) {
        // After DeleteAll a key without an entry is gone, whatever the store still holds.
        return deleteAllFirst ? Say::Deleted : Say::Nothing;
    }
    if (!found->second) {
        return Say::Deleted;
    }
    value = found->second;
    return Say::Value;
}

void UnsavedChanges::Clear()
{
    changes.clear();
    deleteAllFirst = false;
}

void UnsavedChanges::ForEach(
    const std::function<bool(const std::string& key, const std::optional<StoredValue>& value)>& apply) const
{
    // Goes in key order and ends early when apply returns false; the entries stay until Clear.
    for (const auto& [key, value] : changes) {
        if (!apply(key, value)) {
            return;
        }
    }
}

} // namespace Engine
