/*
 * Passes typed reads and writes straight through to the platform's key-value store and keeps no
 * copy of any value; a read hands the caller's default on to the store.
 */
#include "game/profile/StoredValues.h"

#include "engine/platform/Services.h"
#include "game/profile/SavedStep.h"

namespace Development::Profile {

int StoredValues::ReadInt(std::string_view key, int defaultValue)
{
    return Engine::Services::Store().GetInt(key, defaultValue);
}

std::string StoredValues::ReadString(std::string_view key, std::string_view defaultValue)
{
    return Engine::Services::Store().GetString(key, defaultValue);
}

void StoredValues::WriteInt(std::string_view key, int value)
{
    Engine::Services::Store().SetInt(key, value);
    // The save has to follow the Set call, or the new value would miss it.
    SavedStep::Save();
}

void StoredValues::WriteString(std::string_view key, std::string_view value)
{
    Engine::Services::Store().SetString(key, value);
    SavedStep::Save();
}

} // namespace Development::Profile
