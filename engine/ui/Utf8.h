#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

// Length in bytes of the well-formed character that starts `text`, or 0 when
// it does not start with one (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate).
size_t CharacterLength(std::string_view text);
// Characters, not bytes; every malformed byte counts as one character.
size_t CountCharacters(std::string_view text);
// Keeps at most `limit` characters.
void Truncate(std::string& text, size_t limit);
// Removes the last character (all of its bytes).
void RemoveLast(std::string& text);
// Appends the well-formed, printable characters of `typed` (no control
// characters, nothing malformed) while `text` holds fewer than `limit`
// characters; 0 means no limit. Returns whether anything was added.
bool AppendTyped(std::string& text, std::string_view typed, size_t limit);

} // namespace Engine::Utf8
