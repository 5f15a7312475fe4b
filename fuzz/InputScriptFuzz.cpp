// The --script parser and player: any text is refused with its line, or plays
// through without an exception out of the frame loop.
#include "app/InputScriptFile.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        App::InputScriptFile script = App::InputScriptFile::Parse(text, "fuzz.txt");
        for (int frame = 0; frame < 120 && !script.Finished(); ++frame) {
            script.Feed(frame / 30.0, 1280, 720);
        }
    } catch (const std::runtime_error&) {
    }
    Engine::Input::Reset();
    return 0;
}
