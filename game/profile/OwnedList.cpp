/*
 * Treats a comma-joined text as a list of names, so a name must not itself contain a comma.
 */
#include "game/profile/OwnedList.h"

#include <algorithm>

namespace Development::Profile {

std::vector<std::string> OwnedList::Split(std::string_view text)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // In "Bob,Mabel" the comma at 3 ends "Bob" and the search resumes at 4. Empty text yields
        // one empty name.
        names.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return names;
        }
        start = comma + 1;
    }
}

bool OwnedList::Contains(std::string_view text, std::string_view name)
{
    // Whole names, so that no name owns another it is a part of.
    const std::vector<std::string> names = Split(text);
    // Split can yield empty entries, so an empty name is refused outright.
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

std::string OwnedList::Appended(std::string_view text, std::string_view name)
{
    return std::string(text) + "," + std::string(name);
}

} // namespace Development::Profile
