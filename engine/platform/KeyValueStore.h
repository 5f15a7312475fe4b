#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// A stored value: a 32-bit integer, a float or a text.
using StoredValue = std::variant<int, float, std::string>;

// The persistent key-value store: integers, floats and texts by case-sensitive
// key. Writes take effect at once for reads; Save makes them durable. Reading a
// key that holds another kind of value gives the default and logs a warning.
// Used from the main thread.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value) { Write(key, StoredValue(value)); }
    void SetFloat(std::string_view key, float value) { Write(key, StoredValue(value)); }
    void SetString(std::string_view key, std::string_view value) { Write(key, StoredValue(std::string(value))); }

    bool HasKey(std::string_view key) const { return Read(key).has_value(); }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes every write so far durable; false when it could not, in which case
    // the writes stay readable and the next save tries them again.
    virtual bool Save() = 0;
    // True from a save that failed (or when nothing can be kept past this
    // run) until a save works again, so the player can be told.
    virtual bool IsFailingToSave() const { return false; }

protected:
    virtual std::optional<StoredValue> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, StoredValue value) = 0;
};

} // namespace Engine
