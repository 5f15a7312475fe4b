#include "engine/data/JsonReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine {

namespace {

DataValue Convert(const nlohmann::ordered_json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        return DataValue::MakeBool(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        return DataValue::MakeNumber(json.get<double>());
    case nlohmann::json::value_t::string:
        return DataValue::MakeString(json.get<std::string>());
    case nlohmann::json::value_t::array: {
        std::vector<DataValue> items;
        items.reserve(json.size());
        for (const auto& item : json) {
            items.push_back(Convert(item));
        }
        return DataValue::MakeArray(std::move(items));
    }
    case nlohmann::json::value_t::object: {
        std::vector<DataValue::Member> members;
        members.reserve(json.size());
        for (const auto& [key, value] : json.items()) {
            members.emplace_back(key, Convert(value));
        }
        return DataValue::MakeObject(std::move(members));
    }
    default:
        return {};
    }
}

} // namespace

DataValue ParseJson(std::string_view text, std::string_view sourceName)
{
    try {
        return Convert(nlohmann::ordered_json::parse(text, nullptr, true, true));
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message reads "[json.exception.parse_error.101] parse error at line 3, ...".
        std::string message = error.what();
        const size_t start = message.find("parse error");
        throw DataError(std::string(sourceName) + ": " +
                        (start == std::string::npos ? message : message.substr(start)));
    }
}

std::string ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DataError(path.string() + ": cannot open the file");
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

DataValue ReadJsonFile(const std::filesystem::path& path)
{
    return ParseJson(ReadTextFile(path), path.string());
}

} // namespace Engine
