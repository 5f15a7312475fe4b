/*
 * Builds and reads values whose `kind` tells which field holds the content. The Make functions set
 * both together; the As functions check the kind first and throw through Expected on a mismatch,
 * without converting between kinds. An object's members are a plain list searched from the front,
 * which keeps their order and makes each lookup linear.
 */
#include "engine/data/DataValue.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Never returns, so callers can read their field straight after the check. AsNumber on a string
// gives "expected a number, found a text".
[[noreturn]] void Expected(const char* what, DataValue::Kind actual)
{
    throw DataError(std::string("expected ") + what + ", found " + DataValue::KindName(actual));
}

} // namespace

DataValue DataValue::MakeBool(bool value)
{
    DataValue result;
    result.kind = Kind::Bool;
    result.boolean = value;
    return result;
}

DataValue DataValue::MakeNumber(double value)
{
    DataValue result;
    result.kind = Kind::Number;
    result.number = value;
    return result;
}

DataValue DataValue::MakeString(std::string value)
{
    DataValue result;
    result.kind = Kind::String;
    result.text = std::move(value);
    return result;
}

DataValue DataValue::MakeArray(std::vector<DataValue> values)
{
    DataValue result;
    result.kind = Kind::Array;
    result.items = std::move(values);
    return result;
}

DataValue DataValue::MakeObject(std::vector<Member> values)
{
    DataValue result;
    result.kind = Kind::Object;
    result.members = std::move(values);
    return result;
}

const char* DataValue::KindName(Kind kind)
{
    switch (kind) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a boolean";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a text";
    case Kind::Array:
        return "a list";
    case Kind::Object:
        return "an object";
    }
    // Reached only by a value outside the enum.
    return "a value";
}

bool DataValue::AsBool() const
{
    if (kind != Kind::Bool) {
        Expected("true or false", kind);
    }
    return boolean;
}

double DataValue::AsNumber() const
{
    if (kind != Kind::Number) {
        Expected("a number", kind);
    }
    return number;
}

int DataValue::AsInt() const
{
    const double value = AsNumber();
    // 3.0 passes, 3.5 fails the floor test and 3e9 the range test; NaN fails too, as it differs
    // from itself. The checks must precede the cast, which is undefined for a double outside int's
    // range.
    if (std::floor(value) != value || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        throw DataError("expected a whole number, found " + std::to_string(value));
    }
    return static_cast<int>(value);
}

const std::string& DataValue::AsString() const
{
    if (kind != Kind::String) {
        Expected("a text", kind);
    }
    return text;
}

const std::vector<DataValue>& DataValue::AsArray() const
{
    if (kind != Kind::Array) {
        Expected("a list", kind);
    }
    return items;
}

const std::vector<DataValue::Member>& DataValue::AsObject() const
{
    if (kind != Kind::Object) {
        Expected("an object", kind);
    }
    return members;
}

const DataValue* DataValue::Find(std::string_view key) const
{
    // A value that is not an object counts as lacking the key, so At reports "missing" for it too.
    // A key present with a null value still returns a pointer, and of duplicate keys the first
    // wins.
    if (kind != Kind::Object) {
        return nullptr;
    }
    for (const Member& member : members) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

const DataValue& DataValue::At(std::string_view key) const
{
    const DataValue* value = Find(key);
    if (value == nullptr) {
        throw DataError("missing \"" + std::string(key) + "\"");
    }
    return *value;
}

void DataValue::Set(std::string key, DataValue value)
{
    // A default-made value turns into an object at its first Set.
    if (kind == Kind::Null) {
        kind = Kind::Object;
    }
    for (Member& member : members) {
        if (member.first == key) {
            // Replacing keeps the member's place in the order; a new key goes to the end, which
            // may move the list and invalidate pointers got from Find.
            member.second = std::move(value);
            return;
        }
    }
    members.emplace_back(std::move(key), std::move(value));
}

} // namespace Engine
