#pragma once

#include "engine/platform/KeyValueStore.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The writes and deletions a store holds in memory until a save has put them
// on disk. A save that fails leaves them here, so that reads still see them
// and the next save tries them again.
class UnsavedChanges {
public:
    // What the changes say about one key.
    enum class Say { Nothing, Value, Deleted };

    void Set(std::string_view key, StoredValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Value, with `value` set; Deleted; or Nothing when the store itself answers.
    Say About(std::string_view key, std::optional<StoredValue>& value) const;
    bool Empty() const { return !deleteAllFirst && changes.empty(); }
    void Clear();

    // The changes in the order a save applies them: everything deleted first
    // when DeleteAll was called, then each key's last write or deletion.
    bool DeletesAllFirst() const { return deleteAllFirst; }
    void
    ForEach(const std::function<bool(const std::string& key, const std::optional<StoredValue>& value)>& apply) const;
    size_t Count() const { return changes.size() + (deleteAllFirst ? 1 : 0); }

private:
    // A key's value, or none for a deletion.
    std::map<std::string, std::optional<StoredValue>, std::less<>> changes;
    bool deleteAllFirst = false;
};

} // namespace Engine
