/*
 * Turns a pair of advertisement times into XML text and back, and keeps them in a file of the data
 * folder. Save passes the result of ToText to an atomic write; Load lets StoredFile read the text
 * and hand it to Parse. ToText and Parse must agree on the root and element names, or saved files
 * no longer parse.
 */
#include "game/services/WatchAdsDateTime.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredFile.h"
#include "engine/platform/XmlFile.h"

namespace Development::Services {

namespace {

std::filesystem::path PathOf(std::string_view fileName)
{
    return Engine::Services::Data().File(std::string(fileName) + ".xml");
}

Engine::DateTime ReadTime(pugi::xml_node root, const char* name, const std::string& source)
{
    // In pugixml child() yields a null node for an absent element, so a missing time reaches the
    // same check as a malformed one.
    const std::optional<Engine::DateTime> value = Engine::XmlFile::ReadDateTime(root.child(name));
    if (!value) {
        throw Engine::FileFormatError(source, 0, 0, std::string(name) + " is missing or is not a date and time");
    }
    return *value;
}

} // namespace

std::string WatchAdsDateTime::ToText() const
{
    pugi::xml_document document;
    pugi::xml_node root = Engine::XmlFile::AddRoot(document, "WatchAdsDateTime");
    Engine::XmlFile::AppendDateTime(root, "GemsAdsTime", GemsAdsTime);
    Engine::XmlFile::AppendDateTime(root, "CoinsAdsTime", CoinsAdsTime);
    return Engine::XmlFile::ToText(document);
}

WatchAdsDateTime WatchAdsDateTime::Parse(std::string_view text, const std::string& source)
{
    pugi::xml_document document;
    Engine::XmlFile::Parse(text, source, document);
    const pugi::xml_node root = document.child("WatchAdsDateTime");
    if (!root) {
        throw Engine::FileFormatError(source, 0, 0, "the root is not WatchAdsDateTime");
    }
    // The values fill the fields in declaration order, so reordering the struct would swap the two
    // times without a compile error.
    return {ReadTime(root, "GemsAdsTime", source), ReadTime(root, "CoinsAdsTime", source)};
}

WatchAdsDateTime WatchAdsDateTime::Load(std::string_view fileName)
{
    const std::filesystem::path path = PathOf(fileName);
    WatchAdsDateTime loaded;
    // `loaded` is assigned only once Parse has returned, so a text that makes it throw leaves the
    // default times.
    Engine::StoredFile::Read(path, MaxBytes, [&](std::string_view text) { loaded = Parse(text, path.string()); });
    return loaded;
}

void WatchAdsDateTime::Save(std::string_view fileName) const
{
    Engine::AtomicFile::Write(PathOf(fileName), ToText());
}

} // namespace Development::Services
