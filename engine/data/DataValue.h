#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// A malformed data file or value. The message names the file, object and field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parsed value of the game's data files: the JSON model, with the members of
// an object kept in file order. Parsing lives in JsonReader so that the JSON
// library stays out of the code that reads values.
class DataValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, DataValue>;

    DataValue() = default;
    static DataValue MakeBool(bool value);
    static DataValue MakeNumber(double value);
    static DataValue MakeString(std::string value);
    static DataValue MakeArray(std::vector<DataValue> items = {});
    static DataValue MakeObject(std::vector<Member> members = {});

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }
    static const char* KindName(Kind kind);

    // Typed reads; each throws DataError naming what was expected.
    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    int AsInt() const;
    const std::string& AsString() const;
    const std::vector<DataValue>& AsArray() const;
    const std::vector<Member>& AsObject() const;

    const DataValue* Find(std::string_view key) const;
    // The member, or DataError if the object has none of that name.
    const DataValue& At(std::string_view key) const;
    void Set(std::string key, DataValue value);

private:
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<DataValue> items;
    std::vector<Member> members;
};

} // namespace Engine
