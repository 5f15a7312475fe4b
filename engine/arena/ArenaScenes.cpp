/*
 * Builds a scene from its "arena" section in three steps: the look is read from the section, the
 * layout it names is loaded from its arena file, and a builder makes the objects from both.
 */
#include "engine/arena/ArenaScenes.h"

#include "engine/arena/ArenaBuilder.h"
#include "engine/arena/ArenaFormat.h"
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

void ArenaScenes::Install(SceneFiles& scenes, Runtime& runtime, const ArenaFormat& format)
{
    // The handler holds references to the runtime and the format, so both must live for as long as
    // the scene files may call it.
    scenes.RegisterSection("arena", [&runtime, &format](const DataValue& section, Scene& scene, ObjectReader& reader) {
        Build(runtime, section, scene, reader, format);
    });
}

SceneObject& ArenaScenes::Build(Runtime& runtime, const DataValue& section, Scene& scene, ReadContext& context,
                                const ArenaFormat& format)
{
    // The look has to be read first, because it names the layout to load.
    const ArenaLook look = ArenaLook::Read(section, context, format.LookFields());
    auto layout = std::make_shared<const ArenaLayout>(LoadLayout(look.Layout, format));
    return ArenaBuilder(runtime, scene, std::move(layout), look, format)
        .Build(ArenaLook::GameFields(section, format.LookFields()), context);
}

ArenaLayout ArenaScenes::LoadLayout(const std::string& name, const ArenaFormat& format)
{
    const std::filesystem::path file = ArenaNavigation::ArenaFile(name);
    std::error_code error;
    // With an error code the test returns false instead of throwing, so a path that can't be
    // examined is also reported as a missing arena.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw DataError(Format("{}: no arena named \"{}\"", file.string(), name));
    }
    try {
        return ArenaParser::Load(file, format);
    } catch (const ArenaFormatError& fault) {
        // The parser names the file alone; the scene's error names where it lies.
        throw DataError(ArenaFormatError(file.string(), fault.Line(), fault.Reason()).what());
    }
}

} // namespace Engine
