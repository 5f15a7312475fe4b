// The object and scene reader: any scene file builds its objects or stops
// with one DataError naming the file, the object and the field.
#include "engine/audio/AudioComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneFiles.h"
#include "engine/data/DataValue.h"
#include "engine/render/RenderFrameBuilder.h"
#include "engine/ui/UiComponents.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// State shared by all inputs of one process, so the components are registered once. The process id
// in the folder name keeps parallel runs from overwriting each other's scene. `files` is built on
// `runtime` and declared after it, so it is destroyed first.
struct Reader {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("thicket-fuzz-scenes-" + std::to_string(::getpid()));
    Engine::Runtime runtime;
    std::unique_ptr<Engine::SceneFiles> files;

    Reader()
    {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        std::filesystem::create_directories(folder);
        Engine::RenderFrameBuilder::RegisterComponents(runtime.Registry());
        Engine::RegisterUiComponents(runtime.Registry());
        Engine::RegisterAudioComponents(runtime.Registry());
        files = std::make_unique<Engine::SceneFiles>(runtime, folder);
        files->Install();
    }
    ~Reader() { std::filesystem::remove_all(folder); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Reader reader;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before LoadScene reads them. Opening it also truncates the previous input.
    std::ofstream(reader.folder / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        reader.runtime.LoadScene("Fuzz");
        // One frame at 30 per second runs the loaded objects too. Only DataError is an accepted
        // outcome; another exception type escapes and fails the run.
        reader.runtime.Frame(1.0f / 30.0f);
    } catch (const Engine::DataError&) {
    }
    return 0;
}
