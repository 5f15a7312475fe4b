#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One "key value..." line of an arena file's header, kept for the game to
// read when the key is one of its own (see ArenaFormat). Every fault throws
// ArenaFormatError naming the line.
struct ArenaHeaderLine {
    int Line = 0;
    // The key first.
    std::vector<std::string> Words;

    // Faults with "expected '<usage>'" unless the line has `count` words.
    void ExpectWords(size_t count, std::string_view usage) const;
    // Word `index` as a finite number; "<what>: expected a number, got '...'" otherwise.
    float Number(size_t index, std::string_view what) const;
    [[noreturn]] void Fail(std::string reason) const;
};

} // namespace Engine
