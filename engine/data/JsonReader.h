#pragma once

#include "engine/data/DataValue.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Lists and objects nested deeper than this are refused before anything walks
// them: far deeper than any file of the game, and shallow enough that code
// recursing through a value never runs out of stack.
inline constexpr int MaxJsonNesting = 100;

// What is wrong with a JSON text: where, in which value, and why.
struct JsonProblem {
    int Line = 0;   // 1-based; 0 when not known
    int Column = 0; // 1-based
    // The value's place: "Gun_WeaponDamage_05", "objects[2].components[0].Damage"; empty at the top.
    std::string Field;
    std::string Reason;

    // "field "x": reason", or the reason alone at the top.
    std::string FieldAndReason() const;
};

// The first problem of a JSON text (a syntax error, a number too large for a
// double, nesting deeper than MaxJsonNesting), or none. Never recurses and
// never throws for any text, so any JSON reader can check a text with it
// before handing it to code that does.
std::optional<JsonProblem> FindJsonProblem(std::string_view text, bool allowComments);

// Parses JSON (comments allowed) into a DataValue. Errors are DataError
// messages that start with `sourceName` and give the line, column and field.
DataValue ParseJson(std::string_view text, std::string_view sourceName);
// A data file of the game (FileLimit::DataFile at most).
DataValue ReadJsonFile(const std::filesystem::path& path);
// The whole of a regular file of at most `limit` bytes; DataError naming the
// file when it is missing, of another kind or too large.
std::string ReadTextFile(const std::filesystem::path& path, size_t limit);

} // namespace Engine
