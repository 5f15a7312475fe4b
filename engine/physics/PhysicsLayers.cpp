/*
 * Keeps the layer names and a symmetric matrix of which layers collide, stored as one 32-bit mask
 * per layer. Loading goes through a separate object: names first, then the "only" rows, then the
 * "noCollision" pairs, and the result replaces this object once everything was good. The later
 * steps look layers up by name, so the names have to be in place before them.
 */
#include "engine/physics/PhysicsLayers.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/FileText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Returns false in every case, so a reader can log and give up in one statement.
bool Fail(std::string_view source, const std::string& problem)
{
    Log::Error(Format("Physics: layers file \"{}\": {}; the layers stay as they were", source, problem));
    return false;
}

// Appends to `names`, which must come in empty. A name's place in the list becomes its layer
// index, so reordering the file renumbers the layers.
bool ReadNames(const Json& list, std::string_view source, std::vector<std::string>& names)
{
    if (!list.is_array() || list.empty() || list.size() > PhysicsLayers::MaxLayers) {
        return Fail(source, Format("\"layers\" must list 1 to {} names", PhysicsLayers::MaxLayers));
    }
    for (const Json& entry : list) {
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            return Fail(source, "every layer name must be a non-empty string");
        }
        const std::string name = entry.get<std::string>();
        // Find returns the first match, so a second layer of the same name could not be reached by
        // name.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            return Fail(source, Format("layer \"{}\" is named twice", name));
        }
        names.push_back(name);
    }
    return true;
}

bool LookUp(const PhysicsLayers& layers, const Json& name, std::string_view source, std::string_view where, int& index)
{
    // A value that is not a string is treated like an unknown name, which gives both the same
    // message.
    index = name.is_string() ? layers.Find(name.get<std::string>()) : -1;
    if (index < 0) {
        return Fail(source, Format("unknown layer {} in \"{}\"", name.dump(), where));
    }
    return true;
}

// Each row first clears its layer's pairs and then allows the listed ones. Clearing works on both
// sides of a pair, so when both layers have a row, the one applied later decides.
bool ReadOnly(const Json& rows, std::string_view source, PhysicsLayers& layers)
{
    if (!rows.is_object()) {
        return Fail(source, "\"only\" must map layer names to lists of layer names");
    }
    for (const auto& [name, list] : rows.items()) {
        int layer = 0;
        if (!LookUp(layers, Json(name), source, "only", layer)) {
            return false;
        }
        if (!list.is_array()) {
            return Fail(source, Format("\"only\" of \"{}\" must be a list", name));
        }
        // Runs over all 32 layers, not just the named ones, because unnamed layers collide with
        // everything by default.
        for (int other = 0; other < PhysicsLayers::MaxLayers; ++other) {
            layers.SetCollides(layer, other, false);
        }
        for (const Json& otherName : list) {
            int other = 0;
            if (!LookUp(layers, otherName, source, "only", other)) {
                return false;
            }
            layers.SetCollides(layer, other, true);
        }
    }
    return true;
}

bool ReadNoCollision(const Json& pairs, std::string_view source, PhysicsLayers& layers)
{
    if (!pairs.is_array()) {
        return Fail(source, "\"noCollision\" must be a list of layer-name pairs");
    }
    for (const Json& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2) {
            return Fail(source, Format("{} in \"noCollision\" is not a pair of layer names", pair.dump()));
        }
        int a = 0;
        int b = 0;
        if (!LookUp(layers, pair[0], source, "noCollision", a) || !LookUp(layers, pair[1], source, "noCollision", b)) {
            return false;
        }
        // A pair may name the same layer twice, which stops that layer's objects from colliding
        // with each other.
        layers.SetCollides(a, b, false);
    }
    return true;
}

} // namespace

PhysicsLayers::PhysicsLayers() : names{"Default"}
{
    masks.fill(AllLayers);
}

bool PhysicsLayers::LoadFile(const std::string& path)
{
    const FileText file = FileText::Read(path, FileLimit::DataFile);
    if (!file.WasRead()) {
        return Fail(path, file.Problem.empty() ? "the file cannot be read" : "the file " + file.Problem);
    }
    return LoadText(file.Text, path);
}

bool PhysicsLayers::LoadText(std::string_view text, std::string_view sourceName)
{
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return Fail(sourceName, "it is not a JSON object");
    }
    // Starts with every pair colliding, so the file needs to list just the exceptions. Returning
    // early discards this object and leaves the current layers alone.
    PhysicsLayers loaded;
    // Removes the constructor's "Default"; otherwise a file that lists "Default" would fail as
    // naming it twice.
    loaded.names.clear();
    // A missing "layers" becomes a null value, which ReadNames rejects because it is not an array.
    if (!ReadNames(document.value("layers", Json()), sourceName, loaded.names)) {
        return false;
    }
    if (document.contains("only") && !ReadOnly(document["only"], sourceName, loaded)) {
        return false;
    }
    // Applied after "only", so it can take away a pair that a row there allowed.
    if (document.contains("noCollision") && !ReadNoCollision(document["noCollision"], sourceName, loaded)) {
        return false;
    }
    *this = std::move(loaded);
    return true;
}

int PhysicsLayers::Find(std::string_view name) const
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int PhysicsLayers::Index(std::string_view name) const
{
    const int index = Find(name);
    if (index < 0) {
        throw std::out_of_range("");
    }
    return index;
}

const std::string& PhysicsLayers::Name(int layer) const
{
    // Checked against the named layers, while the matrix methods accept any index below MaxLayers:
    // an unnamed layer has a mask but no name.
    if (layer < 0 || layer >= Count()) {
        throw std::out_of_range("");
    }
    return names[static_cast<size_t>(layer)];
}

bool PhysicsLayers::Collides(int a, int b) const
{
    if (a < 0 || b < 0 || a >= MaxLayers || b >= MaxLayers) {
        return false;
    }
    return (masks[static_cast<size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

// Writes both halves of the matrix, so Collides(a, b) and Collides(b, a) agree. For layers 1 and
// 3, bitA is 2 and bitB is 8: mask 1 gains or loses 8, and mask 3 gains or loses 2. An index out
// of range is ignored.
void PhysicsLayers::SetCollides(int a, int b, bool collide)
{
    if (a < 0 || b < 0 || a >= MaxLayers || b >= MaxLayers) {
        return;
    }
    // The shifted 1 is unsigned so that layer 31 yields the top bit without signed overflow.
    const uint32_t bitA = 1u << static_cast<unsigned>(a);
    const uint32_t bitB = 1u << static_cast<unsigned>(b);
    if (collide) {
        masks[static_cast<size_t>(a)] |= bitB;
        masks[static_cast<size_t>(b)] |= bitA;
    } else {
        masks[static_cast<size_t>(a)] &= ~bitB;
        masks[static_cast<size_t>(b)] &= ~bitA;
    }
}

uint32_t PhysicsLayers::CollisionMask(int layer) const
{
    return layer >= 0 && layer < MaxLayers ? masks[static_cast<size_t>(layer)] : 0u;
}

uint32_t PhysicsLayers::MaskOf(std::initializer_list<std::string_view> layerNames) const
{
    uint32_t mask = 0;
    for (std::string_view name : layerNames) {
        // Layers 0 and 2 give 1 | 4 = 5. Index throws for an unknown name, so a misspelt layer
        // cannot silently drop out of the mask.
        mask |= 1u << static_cast<unsigned>(Index(name));
    }
    return mask;
}

// Names beyond the 32nd are cut off. The masks are left as they are and belong to indices, so a
// new name takes over the collisions already set for its position.
void PhysicsLayers::SetNames(std::vector<std::string> layerNames)
{
    if (layerNames.size() > MaxLayers) {
        layerNames.resize(MaxLayers);
    }
    names = std::move(layerNames);
}

} // namespace Engine
