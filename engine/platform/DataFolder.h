#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Engine {

// The folder that holds the game's lasting files (the store, the XML boards,
// analytics). It is created when first asked for a file.
class DataFolder {
public:
    using Environment = std::function<const char*(const char* name)>;

    static constexpr const char* ApplicationFolder = "thicket";

    // $XDG_DATA_HOME/thicket when that is an absolute path, else
    // $HOME/.local/share/thicket (the account's home when HOME is unset).
    static std::filesystem::path DefaultPath();
    static std::filesystem::path DefaultPath(const Environment& environment);

    explicit DataFolder(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }
    // `name` inside the folder; creates the folder if needed. Throws FileError
    // when it cannot be created.
    std::filesystem::path File(std::string_view name) const;
    void Create() const;

private:
    std::filesystem::path path;
};

} // namespace Engine
