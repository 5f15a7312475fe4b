/*
 * Turns each typed value into JSON text and hands it to SetValue, the same way in that SetRawJson
 * uses.
 */
#include "engine/platform/TestRemoteConfig.h"

#include "engine/platform/JsonFile.h"

namespace Engine {

void TestRemoteConfig::Set(std::string_view key, int value)
{
    SetValue(key, nlohmann::json(value).dump());
}

void TestRemoteConfig::Set(std::string_view key, double value)
{
    SetValue(key, nlohmann::json(value).dump());
}

void TestRemoteConfig::Set(std::string_view key, bool value)
{
    SetValue(key, value ? "true" : "false");
}

void TestRemoteConfig::Set(std::string_view key, std::string_view value)
{
    // Made a JSON string first, so that the text 12 is stored with quotes and is not read as a
    // number.
    SetValue(key, JsonFile::ToText(nlohmann::json(std::string(value)), -1));
}

void TestRemoteConfig::Fetch()
{
    ++fetchCount;
    FetchCompleted.Raise();
}

} // namespace Engine
