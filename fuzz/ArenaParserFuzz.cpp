// The arena text grid parser: any text is a layout or an ArenaFormatError.
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Engine::ArenaParser::Parse(text, "fuzz.arena");
    } catch (const Engine::ArenaFormatError&) {
    }
    return 0;
}
