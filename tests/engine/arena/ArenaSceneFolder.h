#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/data/DataRoot.h"
#include "engine/data/DataValue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace Engine::Tests {

// A scene file that must not load: its "arena" section, the arena file written
// beside it (when set) and a part of the message that refuses it.
struct BadScene {
    const char* Case;
    const char* Section;
    const char* Arena;
    const char* Expected;
};

inline void PrintTo(const BadScene& scene, std::ostream* out)
{
    *out << scene.Case;
}

// A data folder of its own, with scenes/ and arenas/ that each test writes.
// Arena files are looked up below the data folder, so it points here while a
// scene loads.
class ArenaSceneFolder {
protected:
    explicit ArenaSceneFolder(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(static_cast<long>(getpid()))))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::create_directories(folder / "arenas");
    }
    ~ArenaSceneFolder() { std::filesystem::remove_all(folder); }

    const std::filesystem::path& Folder() const { return folder; }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(folder / file) << text; }

    void LoadHere(const std::function<void()>& load) const
    {
        const std::filesystem::path shipped = DataRoot::Get();
        DataRoot::Set(folder);
        try {
            load();
        } catch (...) {
            DataRoot::Set(shipped);
            throw;
        }
        DataRoot::Set(shipped);
    }

    // The message of the load's failure, or "" when it loaded.
    std::string LoadErrorHere(const std::function<void()>& load) const
    {
        try {
            LoadHere(load);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }

    // Writes the case as scenes/Bad.json (and its arena as arenas/<arenaFile>)
    // and expects the load refused with one line naming the scene file, then
    // the arena file with its line and the reason, the previous scene kept.
    void ExpectRefused(const BadScene& bad, const std::string& arenaFile, const Runtime& runtime,
                       const std::function<void()>& loadBad) const
    {
        Write("scenes/Bad.json", std::string("{\"arena\": ") + bad.Section + "}");
        if (bad.Arena != nullptr) {
            Write("arenas/" + arenaFile, bad.Arena);
        }
        const std::string message = LoadErrorHere(loadBad);
        EXPECT_TRUE(message.starts_with((folder / "scenes" / "Bad.json").string() + ": ")) << message;
        EXPECT_NE(message.find(bad.Expected), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(runtime.GetActiveScene().GetName(), "Untitled") << "the previous scene stays";
    }

private:
    std::filesystem::path folder;
};

} // namespace Engine::Tests
