// The arena text grid parser, with the game's kinds of cell: any text is a
// layout or an ArenaFormatError.
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaParser.h"
#include "game/match/MatchArenaFormat.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        static const Development::Match::MatchArenaFormat format;
        Engine::ArenaParser::Parse(text, "fuzz.arena", format);
    } catch (const Engine::ArenaFormatError&) {
    }
    return 0;
}
