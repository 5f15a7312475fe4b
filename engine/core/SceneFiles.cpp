/*
 * Fills a scene from a JSON file named after it. Install gives the runtime a callback to Build,
 * which sends the "objects" entry to an ObjectReader and other keys to the builders set by
 * RegisterSection. Builders must be registered before a scene that uses their key is built,
 * because an unknown key throws.
 */
#include "engine/core/SceneFiles.h"

#include "engine/core/ObjectReader.h"
#include "engine/core/Runtime.h"
#include "engine/data/JsonReader.h"

namespace Engine {

SceneFiles::SceneFiles(Runtime& owner, std::filesystem::path scenesFolder)
    : runtime(owner), folder(std::move(scenesFolder))
{
}

void SceneFiles::RegisterSection(std::string key, SectionBuilder builder)
{
    // Registering a key again replaces its earlier builder.
    sections[std::move(key)] = std::move(builder);
}

bool SceneFiles::Exists(const std::string& name) const
{
    return std::filesystem::is_regular_file(folder / (name + ".json"));
}

void SceneFiles::Build(const std::string& name, Scene& scene) const
{
    const std::filesystem::path path = folder / (name + ".json");
    if (!std::filesystem::is_regular_file(path)) {
        throw DataError(path.string() + ": no scene named \"" + name + "\"");
    }
    const DataValue data = ReadJsonFile(path);
    ObjectReader reader(runtime, scene, path.string());
    try {
        for (const auto& [key, value] : data.AsObject()) {
            if (key == "objects") {
                for (const DataValue& object : value.AsArray()) {
                    reader.ReadTree(object, nullptr);
                }
            } else if (const auto section = sections.find(key); section != sections.end()) {
                section->second(value, scene, reader);
            } else {
                throw DataError("unknown section \"" + key + "\"");
            }
        }
    } catch (const DataError& error) {
        // Adds the file path to errors from the reader and the section builders, which need not
        // know it.
        throw DataError(path.string() + ": " + error.what());
    }
    // Runs once all sections are read, and outside the try, so its errors pass on unchanged.
    reader.Finish();
}

void SceneFiles::Install()
{
    // The callback holds this, so the SceneFiles must outlive the runtime's use of it.
    runtime.SetSceneBuilder([this](const std::string& name, Scene& scene) { Build(name, scene); });
}

} // namespace Engine
