/*
 * Turns a JSON text into named surface materials and answers lookups by name. LoadFile reads the
 * text and passes it to LoadText, which checks the outer shape and then runs one EntryReader per
 * entry. An entry reaches the map only when all its fields are good, so a bad one costs itself and
 * not its neighbours.
 */
#include "engine/physics/PhysicMaterialLibrary.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/FileText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Spellings accepted in the data, matched with case. The error text in Rule repeats them, so a new
// rule belongs in both places.
constexpr std::array<std::pair<std::string_view, CombineRule>, 4> CombineNames{{
    {"Average", CombineRule::Average},
    {"Minimum", CombineRule::Minimum},
    {"Multiply", CombineRule::Multiply},
    {"Maximum", CombineRule::Maximum},
}};

// Reads one entry and carries the two names its error messages need. Both are views, so a reader
// must not outlive the strings it was made from.
struct EntryReader {
    std::string_view Source;
    std::string_view Name;

    bool Fail(const std::string& problem) const
    {
        Log::Error(Format("Physics: materials file \"{}\", material \"{}\": {}; the material is skipped", Source, Name,
                          problem));
        return false;
    }

    bool Number(const Json& value, std::string_view field, float min, float max, float& out) const
    {
        // The type test comes first because get<double> throws on a value that is not a number.
        // The range is checked before the value is narrowed to float, and both limits are allowed.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < min ||
            value.get<double>() > max) {
            return Fail(Format("\"{}\" must be a number from {} to {}, not {}", field, min, max, value.dump()));
        }
        out = value.get<float>();
        return true;
    }

    bool Rule(const Json& value, std::string_view field, CombineRule& out) const
    {
        for (const auto& [name, rule] : CombineNames) {
            if (value.is_string() && value.get<std::string>() == name) {
                out = rule;
                return true;
            }
        }
        return Fail(Format("\"{}\" must be Average, Minimum, Multiply or Maximum, not {}", field, value.dump()));
    }

    bool Field(const std::string& field, const Json& value, PhysicMaterial& material) const
    {
        if (field == "friction") {
            return Number(value, field, 0.0f, 100.0f, material.Friction);
        }
        if (field == "bounciness") {
            return Number(value, field, 0.0f, 1.0f, material.Bounciness);
        }
        if (field == "frictionCombine") {
            return Rule(value, field, material.FrictionCombine);
        }
        if (field == "bounceCombine") {
            return Rule(value, field, material.BounceCombine);
        }
        return Fail(Format("unknown field \"{}\"", field));
    }

    // Stops at the first bad field. Fields read before it have already been written to the
    // material, so the caller must drop the material on false.
    bool Read(const Json& entry, PhysicMaterial& material) const
    {
        if (!entry.is_object()) {
            return Fail("it must be an object of material values");
        }
        for (const auto& [field, value] : entry.items()) {
            if (!Field(field, value, material)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

bool PhysicMaterialLibrary::LoadFile(const std::string& path)
{
    const FileText file = FileText::Read(path, FileLimit::DataFile);
    if (!file.WasRead()) {
        Log::Error(Format("Physics: materials file \"{}\" cannot be read{}", path,
                          file.Problem.empty() ? "" : ": it " + file.Problem));
        return false;
    }
    return LoadText(file.Text, path);
}

bool PhysicMaterialLibrary::LoadText(std::string_view text, std::string_view sourceName)
{
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("materials") ||
        !document["materials"].is_object()) {
        Log::Error(Format("Physics: materials file \"{}\" is not an object with a \"materials\" object", sourceName));
        return false;
    }
    for (const auto& [name, entry] : document["materials"].items()) {
        // Each entry starts from the defaults, not from an earlier material of that name: an entry
        // with just a bounciness of 0.8 gets friction 0.6 and the Average rules.
        PhysicMaterial material;
        if (EntryReader{sourceName, name}.Read(entry, material)) {
            materials[name] = material;
        }
    }
    // True means the document had the right shape; entries may still have been skipped.
    return true;
}

void PhysicMaterialLibrary::Set(const std::string& name, const PhysicMaterial& material)
{
    materials[name] = material;
}

const PhysicMaterial* PhysicMaterialLibrary::Find(std::string_view name) const
{
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = materials.find(name);
    return found != materials.end() ? &found->second : nullptr;
}

const PhysicMaterial& PhysicMaterialLibrary::Get(std::string_view name) const
{
    const PhysicMaterial* material = Find(name);
    if (material == nullptr) {
        throw std::out_of_range("");
    }
    return *material;
}

} // namespace Engine
