/*
 * Builds the typed getters on the store's virtual Read: ReadAs returns the stored value, the
 * default when the key is absent, or the default with a warning when the kind differs. Nothing is
 * converted between kinds, so an integer 3 read as a float gives the default.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

const char* KindName(const StoredValue& value)
{
    // Indexed by the variant's alternative, so the order must follow StoredValue: int 0, float 1,
    // std::string 2.
    static constexpr const char* Names[] = {"an integer", "a float", "a text"};
    return Names[value.index()];
}

template <class T>
T ReadAs(const std::optional<StoredValue>& stored, std::string_view key, T defaultValue, const char* wanted)
{
    if (!stored) {
        return defaultValue;
    }
    if (const T* value = std::get_if<T>(&*stored)) {
        return *value;
    }
    Log::Warning(Format("Stored key \"{}\" holds {}, not {}; using the default", key, KindName(*stored), wanted));
    return defaultValue;
}

} // namespace

int IKeyValueStore::GetInt(std::string_view key, int defaultValue) const
{
    return ReadAs<int>(Read(key), key, defaultValue, "an integer");
}

float IKeyValueStore::GetFloat(std::string_view key, float defaultValue) const
{
    return ReadAs<float>(Read(key), key, defaultValue, "a float");
}

std::string IKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    return ReadAs<std::string>(Read(key), key, std::string(defaultValue), "a text");
}

} // namespace Engine
