#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {
class FieldSet;
}

namespace Development::Tuning {

// The file of a repository's editor defaults: data/tuning/<file name>.
std::filesystem::path DefaultsPath(std::string_view fileName);

// Reads a repository's editor defaults from its tuning file, a JSON object
// naming every default field ({"BigBoyDefaultDamage": 18, ...}). A missing
// file, a missing or unknown field or a value of the wrong kind throws
// Engine::DataError naming the file and the field: a balance value must never
// fall back to zero unnoticed.
void LoadDefaults(void* repository, const Engine::FieldSet& fields, std::string_view fileName);

} // namespace Development::Tuning
