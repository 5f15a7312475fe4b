/*
 * Fills objects from data by field name, copies them field by field, and resolves the references
 * that reading put off. FieldSet matches each data member to a FieldAccess, whose Read ends in a
 * FieldTraits specialisation; those for vectors, rotations and colours are defined here. Failures
 * travel outwards as DataError, with fields and list items adding where they happened. References
 * need a second step: ResolveDeferred has to run once the objects exist.
 */
#include "engine/core/Fields.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace Engine {

void ReadContext::ResolveDeferred()
{
    // Resolving may defer more (a reference inside a list read late).
    while (!deferred.empty()) {
        // Swapping the list out first lets a resolver call Defer without growing the vector being
        // walked; the outer loop then picks up what was added. If a resolver throws, the rest of
        // its batch is dropped.
        std::vector<std::function<void()>> pending;
        pending.swap(deferred);
        for (auto& resolve : pending) {
            resolve();
        }
    }
}

// Searches in declaration order, so on a duplicate name the first field wins when reading, while
// CopyAll still copies both.
const FieldAccess* FieldSet::Find(std::string_view name) const
{
    for (const auto& field : fields) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    return nullptr;
}

void FieldSet::ReadObject(void* target, const DataValue& object, ReadContext& context,
                          std::initializer_list<std::string_view> skip) const
{
    // Walks the members of the data rather than the declared fields, so a field the data leaves
    // out keeps its value. A throw leaves the fields read before it already changed.
    for (const auto& [name, value] : object.AsObject()) {
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) {
            continue;
        }
        const FieldAccess* field = Find(name);
        if (field == nullptr) {
            throw DataError("field \"" + name + "\": no such field");
        }
        try {
            field->Read(target, value, context);
        } catch (const std::exception& error) {
            Detail::ThrowNested("field \"" + name + "\"", error);
        }
    }
}

void FieldSet::CopyAll(const void* source, void* target, const CloneContext& context) const
{
    for (const auto& field : fields) {
        field->Copy(source, target, context);
    }
}

namespace Detail {

// Flattens a standard exception into a DataError with the place in front, so nested reads build up
// a path such as: field "Slots": item 2: expected 3 numbers, found 2.
void ThrowNested(const std::string& where, const std::exception& error)
{
    throw DataError(where + ": " + error.what());
}

SceneObject* ResolveOrThrow(ReadContext& context, const DataValue& reference, SceneObject& from)
{
    SceneObject* object = context.ResolveReference(reference, from);
    if (object == nullptr) {
        std::string described = reference.IsString() ? reference.AsString() : "the reference";
        if (const DataValue* path = reference.Find("path")) {
            described = "path \"" + path->AsString() + "\"";
        } else if (const DataValue* name = reference.Find("template")) {
            described = "template \"" + name->AsString() + "\"";
        }
        throw DataError(described + " names no object (seen from \"" + from.GetName() + "\")");
    }
    return object;
}

Component* FindComponentOn(SceneObject& object, const std::function<bool(Component&)>& matches)
{
    for (Component* component : object.GetAllComponents()) {
        if (matches(*component)) {
            return component;
        }
    }
    return nullptr;
}

void ThrowMissingComponent(SceneObject& object)
{
    throw DataError("object \"" + object.GetName() + "\" has no component of the referenced type");
}

} // namespace Detail

namespace {

std::vector<float> ReadFloats(const DataValue& value, size_t minimum, size_t maximum)
{
    const auto& items = value.AsArray();
    if (items.size() < minimum || items.size() > maximum) {
        // With limits 3 and 4 and five items this reads "expected 3 to 4 numbers, found 5"; equal
        // limits print one number.
        throw DataError("expected " + std::to_string(minimum) +
                        (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers, found " +
                        std::to_string(items.size()));
    }
    std::vector<float> numbers;
    for (const DataValue& item : items) {
        numbers.push_back(item.AsFloat());
    }
    return numbers;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    throw DataError(std::string("bad colour digit '") + c + "'");
}

Color ParseHexColor(const std::string& text)
{
    // Seven characters mean #rrggbb and nine mean #rrggbbaa; fixing the length here keeps text[at
    // + 1] below within the text.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        throw DataError("expected a colour such as \"#ff8800\", found \"" + text + "\"");
    }
    // `at` is the index of a channel's high digit, counted past the '#'. For "#ff8800", 15 * 16 +
    // 15 = 255 gives red 1.0, 8 * 16 + 8 = 136 gives green about 0.533, blue is 0 and alpha falls
    // back to 1.
    auto channel = [&](size_t at) {
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

} // namespace

void FieldTraits<Vector2>::Read(Vector2& out, const DataValue& value, ReadContext&)
{
    const auto numbers = ReadFloats(value, 2, 2);
    out = {numbers[0], numbers[1]};
}

void FieldTraits<Vector3>::Read(Vector3& out, const DataValue& value, ReadContext&)
{
    const auto numbers = ReadFloats(value, 3, 3);
    out = {numbers[0], numbers[1], numbers[2]};
}

void FieldTraits<Quaternion>::Read(Quaternion& out, const DataValue& value, ReadContext&)
{
    const auto numbers = ReadFloats(value, 3, 3);
    out = Quaternion::Euler(numbers[0], numbers[1], numbers[2]);
}

void FieldTraits<Color>::Read(Color& out, const DataValue& value, ReadContext&)
{
    if (value.IsString()) {
        out = ParseHexColor(value.AsString());
        return;
    }
    const auto numbers = ReadFloats(value, 3, 4);
    out = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1.0f};
}

} // namespace Engine
