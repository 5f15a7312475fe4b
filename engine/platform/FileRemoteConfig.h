#pragma once

#include "engine/platform/JsonRemoteConfig.h"

#include <filesystem>

namespace Engine {

// Remote configuration read from a JSON object file ("remote-config.json" in the
// data folder unless the app names another): read at creation, again by Fetch.
// A missing file keeps the values in force.
class FileRemoteConfig final : public JsonRemoteConfig {
public:
    static constexpr const char* FileName = "remote-config.json";

    explicit FileRemoteConfig(std::filesystem::path file);
    void Fetch() override;
    const std::filesystem::path& File() const { return file; }

private:
    void Load();

    std::filesystem::path file;
};

} // namespace Engine
