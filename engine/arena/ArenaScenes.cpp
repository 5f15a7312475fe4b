#include "engine/arena/ArenaScenes.h"

#include "engine/arena/ArenaBuilder.h"
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaLook.h"
#include "engine/arena/ArenaNavigation.h"
#include "engine/arena/ArenaParser.h"
#include "engine/core/Format.h"
#include "engine/core/ObjectReader.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataValue.h"

#include <filesystem>
#include <memory>

namespace Engine {

void ArenaScenes::Install(SceneFiles& scenes, Runtime& runtime)
{
    scenes.RegisterSection("arena", [&runtime](const DataValue& section, Scene& scene, ObjectReader& reader) {
        Build(runtime, section, scene, reader);
    });
}

SceneObject& ArenaScenes::Build(Runtime& runtime, const DataValue& section, Scene& scene, ReadContext& context)
{
    const ArenaLook look = ArenaLook::Read(section, context);
    auto layout = std::make_shared<const ArenaLayout>(LoadLayout(look.Layout));
    return ArenaBuilder(runtime, scene, std::move(layout), look).Build();
}

ArenaLayout ArenaScenes::LoadLayout(const std::string& name)
{
    const std::filesystem::path file = ArenaNavigation::ArenaFile(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw DataError(Format("{}: no arena named \"{}\"", file.string(), name));
    }
    try {
        return ArenaParser::Load(file);
    } catch (const ArenaFormatError& fault) {
        // The parser names the file alone; the scene's error names where it lies.
        throw DataError(ArenaFormatError(file.string(), fault.Line(), fault.Reason()).what());
    }
}

} // namespace Engine
