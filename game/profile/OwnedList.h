#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Development::Profile {

// A stored list of owned item names: one text, the names joined by "," in
// order of acquisition.
class OwnedList {
public:
    static std::vector<std::string> Split(std::string_view text);
    // An empty name is never owned.
    static bool Contains(std::string_view text, std::string_view name);
    // The text with `name` appended.
    static std::string Appended(std::string_view text, std::string_view name);
};

} // namespace Development::Profile
