/*
 * Reads and writes one time stamp per store key. A read ends in one of three ways: no text, a
 * parsed date, or a text that does not parse, which is moved aside before Damaged is returned.
 */
#include "game/daily/StoredStamp.h"

#include "engine/core/Format.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredDate.h"
#include "engine/platform/StoredJson.h"

namespace Development::Daily {

StoredStamp::Reading StoredStamp::Read(std::string_view key)
{
    const std::string text = Engine::Services::Store().GetString(key);
    if (text.empty()) {
        // The default Reading is Absent, so an empty text counts as no stamp.
        return {};
    }
    const Engine::Culture& culture = Engine::Services::CurrentCulture();
    if (const std::optional<Engine::DateTime> value = culture.ParseDateTime(text)) {
        return {Found::Read, *value};
    }
    Engine::StoredJson::MoveAside(key, Engine::Format("\"{}\" is not a date in culture {}", text, culture.Name()));
    return {Found::Damaged, {}};
}

void StoredStamp::Write(std::string_view key, const Engine::DateTime& value)
{
    Engine::StoredDate::WriteDateTime(key, value);
}

} // namespace Development::Daily
