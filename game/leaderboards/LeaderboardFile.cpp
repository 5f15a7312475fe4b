/*
 * Stores a board as an XML file and reads it back. PathOf turns a board's file name into a path
 * under the data service, Save writes the text from ToText there, and Load passes the text it is
 * given to Parse. Parsing is all or nothing: the first bad entry throws a FileFormatError through
 * Refuse, and no partial board is returned.
 */
#include "game/leaderboards/LeaderboardFile.h"

#include "engine/core/Format.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredFile.h"
#include "engine/platform/XmlFile.h"

#include <charconv>

namespace Development::Leaderboards {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& source, const std::string& reason)
{
    throw Engine::FileFormatError(source, 0, 0, reason);
}

// The whole text must be an int: "12a", "1.5", an empty text and a number too large for int are
// refused. `index` counts from 0, so index 0 is reported as entry 1.
int ReadInteger(pugi::xml_node place, const char* name, const std::filesystem::path& source, size_t index)
{
    const pugi::xml_node element = place.child(name);
    const std::string_view text = element.text().get();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!element || error != std::errc() || end != text.data() + text.size()) {
        Refuse(source, Engine::Format("entry {}: {} is not a whole number", index + 1, name));
    }
    return value;
}

LeaderboardPlace ReadPlace(pugi::xml_node element, const std::filesystem::path& source, size_t index)
{
    if (!element.child("Name")) {
        Refuse(source, Engine::Format("entry {}: Name is missing", index + 1));
    }
    return {ReadInteger(element, "Place", source, index), element.child("Name").text().get(),
            ReadInteger(element, "Score", source, index)};
}

} // namespace

std::filesystem::path LeaderboardFile::PathOf(std::string_view fileName)
{
    return Engine::Services::Data().File(std::string(fileName) + ".xml");
}

std::string LeaderboardFile::ToText(const Leaderboard& leaderboard)
{
    pugi::xml_document document;
    pugi::xml_node places = Engine::XmlFile::AddRoot(document, "Leaderboard").append_child("LeaderboardPlaces");
    // Entries go out in list order, and Parse keeps that order; neither sorts by Place.
    for (const LeaderboardPlace& entry : leaderboard.LeaderboardPlaces) {
        pugi::xml_node place = places.append_child("LeaderboardPlace");
        place.append_child("Place").text() = entry.Place;
        place.append_child("Name").text() = entry.Name.c_str();
        place.append_child("Score").text() = entry.Score;
    }
    return Engine::XmlFile::ToText(document);
}

void LeaderboardFile::Save(const Leaderboard& leaderboard, std::string_view fileName)
{
    Engine::AtomicFile::Write(PathOf(fileName), ToText(leaderboard));
}

Leaderboard LeaderboardFile::Parse(std::string_view text, const std::filesystem::path& source)
{
    pugi::xml_document document;
    Engine::XmlFile::Parse(text, source, document);
    // A missing child gives a null node, whose own children are null too, so the one test below
    // covers both levels.
    const pugi::xml_node places = document.child("Leaderboard").child("LeaderboardPlaces");
    if (!places) {
        Refuse(source, "not a board: no Leaderboard/LeaderboardPlaces");
    }
    Leaderboard board;
    for (pugi::xml_node element : places.children("LeaderboardPlace")) {
        // Tested before the entry is read, so a file with exactly MaxPlaces entries still loads.
        if (board.LeaderboardPlaces.size() == MaxPlaces) {
            Refuse(source, Engine::Format("more than {} places", MaxPlaces));
        }
        board.LeaderboardPlaces.push_back(ReadPlace(element, source, board.LeaderboardPlaces.size()));
    }
    return board;
}

std::optional<Leaderboard> LeaderboardFile::Load(std::string_view fileName)
{
    const std::filesystem::path path = PathOf(fileName);
    // Stays empty unless Read calls back with a text; Parse then either fills it or throws.
    std::optional<Leaderboard> board;
    Engine::StoredFile::Read(path, MaxBytes, [&](std::string_view text) { board = Parse(text, path); });
    return board;
}

} // namespace Development::Leaderboards
