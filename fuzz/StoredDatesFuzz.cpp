// Dates stored as culture text and XML dateTime text: any text is a date or
// nothing, in every culture.
#include "engine/platform/Culture.h"
#include "engine/platform/TestClock.h"
#include "engine/platform/XmlDateTime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<Engine::Culture> cultures = [] {
        std::vector<Engine::Culture> all;
        for (const std::string& name : Engine::Culture::Names()) {
            all.push_back(Engine::Culture::FromName(name));
        }
        return all;
    }();
    static const Engine::TestClock zone;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Engine::Culture& culture : cultures) {
        culture.ParseDateTime(text, zone);
        culture.ParseShortDate(text, zone);
    }
    Engine::XmlDateTime::Parse(text, zone);
    return 0;
}
