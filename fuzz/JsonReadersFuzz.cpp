// The JSON readers of data files and of stored files: any text is a value or
// one error, and the check that runs before the library agrees with it.
#include "engine/data/JsonReader.h"
#include "engine/platform/FileError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/XmlFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Engine::ParseJson(text, "fuzz.json");
    } catch (const Engine::DataError&) {
    }
    const bool checked = !Engine::FindJsonProblem(text, false);
    try {
        const nlohmann::json value = Engine::JsonFile::Parse(text, "fuzz.json");
        Engine::JsonFile::ToText(value, -1);
        if (!checked) {
            std::abort(); // the check refused a text that the reader takes
        }
    } catch (const Engine::FileFormatError&) {
        if (checked) {
            std::abort(); // the check passed a text that the library refuses
        }
    }
    try {
        pugi::xml_document document;
        Engine::XmlFile::Parse(text, "fuzz.xml", document);
    } catch (const Engine::FileFormatError&) {
    }
    return 0;
}
