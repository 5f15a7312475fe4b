#include "engine/data/JsonReader.h"

#include "engine/data/FileText.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// An open list or object while the text is read.
struct OpenValue {
    bool IsObject = false;
    std::string Key;  // the member being read, empty between members
    size_t Count = 0; // values read so far
    std::vector<DataValue> Items;
    std::vector<DataValue::Member> Members;
    std::unordered_map<std::string, size_t> MemberIndex;
};

// Line and column (1-based) of the byte at `offset`.
void Locate(std::string_view text, size_t offset, JsonProblem& problem)
{
    const size_t end = std::min(offset, text.size());
    problem.Line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++problem.Line;
            lineStart = i + 1;
        }
    }
    problem.Column = static_cast<int>(end - lineStart) + 1;
}

// The library's message without its "[json.exception.parse_error.101] parse error at line 1, column 2: " lead.
std::string ReasonOf(const nlohmann::json::exception& error)
{
    std::string_view message = error.what();
    if (const size_t lead = message.find("] "); lead != std::string_view::npos) {
        message.remove_prefix(lead + 2);
    }
    if (message.starts_with("parse error")) {
        if (const size_t colon = message.find(": "); colon != std::string_view::npos) {
            message.remove_prefix(colon + 2);
        }
    }
    // The library quotes what it read, which may be a whole line of digits.
    constexpr size_t Longest = 160;
    return message.size() <= Longest ? std::string(message) : std::string(message.substr(0, Longest)) + "...";
}

// Offset of the first list or object opened deeper than MaxJsonNesting, or
// none: strings are skipped (and comments, where allowed), so every bracket
// counted is one the parser would see.
std::optional<size_t> TooDeepAt(std::string_view text, bool allowComments)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                i += text[i] == '\\' ? 1 : 0;
            }
        } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = std::min(text.find('\n', i), text.size());
        } else if (allowComments && c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = std::min(text.find("*/", i + 2), text.size()) + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonNesting) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// Reads a JSON text event by event into a DataValue (or, when only checking,
// into nothing), keeping the place of each value for the message of a problem.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ValueBuilder(bool keep) : keep(keep) {}

    bool null() override { return Add(DataValue()); }
    bool boolean(bool value) override { return Add(DataValue::MakeBool(value)); }
    bool number_integer(int64_t value) override { return Add(DataValue::MakeNumber(static_cast<double>(value))); }
    bool number_unsigned(uint64_t value) override { return Add(DataValue::MakeNumber(static_cast<double>(value))); }
    bool number_float(double value, const std::string&) override { return Add(DataValue::MakeNumber(value)); }
    bool string(std::string& value) override
    {
        return Add(DataValue::MakeString(keep ? std::move(value) : std::string()));
    }
    bool binary(nlohmann::json::binary_t&) override { return Add(DataValue()); }
    bool start_object(size_t) override { return Open(true); }
    bool key(std::string& name) override
    {
        open.back().Key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t position, const std::string& token, const nlohmann::json::exception& error) override
    {
        problem = JsonProblem{};
        // A number too large is found after it has been read: point at its start.
        const bool wholeToken = dynamic_cast<const nlohmann::json::out_of_range*>(&error) != nullptr;
        problemBytesRead = wholeToken && token.size() < position ? position - token.size() + 1 : position;
        problem->Field = Field();
        problem->Reason = ReasonOf(error);
        return false;
    }

    std::optional<JsonProblem> problem;
    size_t problemBytesRead = 0;
    DataValue root;

private:
    bool Open(bool isObject)
    {
        if (open.size() >= static_cast<size_t>(MaxJsonNesting)) {
            return false; // TooDeepAt has refused such a text already
        }
        open.push_back(OpenValue{});
        open.back().IsObject = isObject;
        return true;
    }

    bool Close()
    {
        OpenValue done = std::move(open.back());
        open.pop_back();
        if (!keep) {
            return Add(DataValue());
        }
        return Add(done.IsObject ? DataValue::MakeObject(std::move(done.Members))
                                 : DataValue::MakeArray(std::move(done.Items)));
    }

    bool Add(DataValue value)
    {
        if (open.empty()) {
            root = std::move(value);
            return true;
        }
        OpenValue& parent = open.back();
        ++parent.Count;
        if (keep && parent.IsObject) {
            AddMember(parent, std::move(value));
        } else if (keep) {
            parent.Items.push_back(std::move(value));
        }
        parent.Key.clear();
        return true;
    }

    // A repeated member takes the later value in the earlier place.
    static void AddMember(OpenValue& object, DataValue value)
    {
        const auto [found, isNew] = object.MemberIndex.try_emplace(object.Key, object.Members.size());
        if (isNew) {
            object.Members.emplace_back(object.Key, std::move(value));
        } else {
            object.Members[found->second].second = std::move(value);
        }
    }

    std::string Field() const
    {
        std::string field;
        for (const OpenValue& value : open) {
            if (value.IsObject && !value.Key.empty()) {
                field += (field.empty() ? "" : ".") + value.Key;
            } else if (!value.IsObject) {
                field += "[" + std::to_string(value.Count) + "]";
            }
        }
        return field;
    }

    bool keep;
    std::vector<OpenValue> open;
};

std::optional<JsonProblem> Read(std::string_view text, bool allowComments, ValueBuilder& builder)
{
    if (const std::optional<size_t> deep = TooDeepAt(text, allowComments)) {
        JsonProblem problem;
        Locate(text, *deep, problem);
        problem.Reason = "lists and objects nested deeper than " + std::to_string(MaxJsonNesting) + " levels";
        return problem;
    }
    try {
        nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, allowComments);
    } catch (const nlohmann::json::exception& error) {
        builder.problem = JsonProblem{0, 0, {}, ReasonOf(error)};
        return builder.problem;
    }
    if (builder.problem) {
        // The library gives the count of bytes read, the last of them the one at fault.
        const size_t read = builder.problemBytesRead;
        Locate(text, read > 0 ? read - 1 : 0, *builder.problem);
    }
    return builder.problem;
}

} // namespace

std::string JsonProblem::FieldAndReason() const
{
    return Field.empty() ? Reason : "field \"" + Field + "\": " + Reason;
}

std::optional<JsonProblem> FindJsonProblem(std::string_view text, bool allowComments)
{
    ValueBuilder checker(false);
    return Read(text, allowComments, checker);
}

DataValue ParseJson(std::string_view text, std::string_view sourceName)
{
    ValueBuilder builder(true);
    if (const std::optional<JsonProblem> problem = Read(text, true, builder)) {
        const std::string where = problem->Line > 0 ? "parse error at line " + std::to_string(problem->Line) +
                                                          ", column " + std::to_string(problem->Column) + ": "
                                                    : "parse error: ";
        throw DataError(std::string(sourceName) + ": " + where + problem->FieldAndReason());
    }
    return std::move(builder.root);
}

std::string ReadTextFile(const std::filesystem::path& path, size_t limit)
{
    FileText file = FileText::Read(path, limit);
    if (file.Status == FileText::Outcome::Missing) {
        throw DataError(path.string() + ": cannot open the file");
    }
    if (!file.WasRead()) {
        throw DataError(path.string() + ": " + file.Problem);
    }
    return std::move(file.Text);
}

DataValue ReadJsonFile(const std::filesystem::path& path)
{
    return ParseJson(ReadTextFile(path, FileLimit::DataFile), path.string());
}

} // namespace Engine
