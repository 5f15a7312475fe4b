#pragma once

#include <string>
#include <string_view>

namespace Development::Profile {

// The profile's way into the installed key-value store: every write is saved
// at once, so a game killed right after a change keeps it; inside a SavedStep
// the step saves it with the step's other writes.
class StoredValues {
public:
    static int ReadInt(std::string_view key, int defaultValue);
    static std::string ReadString(std::string_view key, std::string_view defaultValue);
    static void WriteInt(std::string_view key, int value);
    static void WriteString(std::string_view key, std::string_view value);
};

} // namespace Development::Profile
