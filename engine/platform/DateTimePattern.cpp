#include "engine/platform/DateTimePattern.h"

#include "engine/platform/DateTime.h"

#include <cctype>
#include <string>

namespace Engine {

namespace {

bool IsFieldLetter(char c)
{
    return std::string_view("dMyhHmst").find(c) != std::string_view::npos;
}

void AppendNumber(std::string& out, int value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

class DateTimePattern::Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    std::string_view Rest() const { return text.substr(position); }
    void Skip(size_t count) { position += count; }

    bool SkipBlanks()
    {
        const size_t start = position;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[position]))) {
            ++position;
        }
        return position > start;
    }

    std::optional<int> Number(size_t minDigits, size_t maxDigits)
    {
        size_t count = 0;
        int value = 0;
        while (count < maxDigits && position < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[position]))) {
            value = value * 10 + (text[position] - '0');
            ++position;
            ++count;
        }
        if (count < minDigits) {
            return std::nullopt;
        }
        return value;
    }

private:
    std::string_view text;
    size_t position = 0;
};

DateTimePattern::DateTimePattern(std::string pattern, std::string amDesignator, std::string pmDesignator)
    : pattern(std::move(pattern)), tokens(Tokenize(this->pattern)), amDesignator(std::move(amDesignator)),
      pmDesignator(std::move(pmDesignator))
{
}

std::vector<DateTimePattern::Token> DateTimePattern::Tokenize(std::string_view pattern)
{
    std::vector<Token> result;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            const size_t start = i;
            while (i < pattern.size() && pattern[i] == c) {
                ++i;
            }
            result.push_back({c, static_cast<int>(i - start), {}});
        } else if (c == '\'') {
            const size_t close = pattern.find('\'', i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            result.push_back({0, 0, std::string(pattern.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else {
            result.push_back({0, 0, std::string(1, c)});
            ++i;
        }
    }
    return result;
}

void DateTimePattern::FormatToken(const Token& token, const DateTime& value, std::string& out) const
{
    const int width = token.Count >= 2 ? 2 : 1;
    switch (token.Letter) {
    case 'd':
        return AppendNumber(out, value.Day(), width);
    case 'M':
        return AppendNumber(out, value.Month(), width);
    case 'y':
        return token.Count <= 2 ? AppendNumber(out, value.Year() % 100, width) : AppendNumber(out, value.Year(), 4);
    case 'h':
        return AppendNumber(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, width);
    case 'H':
        return AppendNumber(out, value.Hour(), width);
    case 'm':
        return AppendNumber(out, value.Minute(), width);
    case 's':
        return AppendNumber(out, value.Second(), width);
    case 't': {
        const std::string& designator = value.Hour() < 12 ? amDesignator : pmDesignator;
        out += token.Count == 1 ? designator.substr(0, 1) : designator;
        return;
    }
    default:
        out += token.Literal;
    }
}

std::string DateTimePattern::Format(const DateTime& value) const
{
    std::string out;
    for (const Token& token : tokens) {
        FormatToken(token, value, out);
    }
    return out;
}

bool DateTimePattern::ParseToken(const Token& token, Reader& reader, DateTimeFields& fields, int& hour12,
                                 int& half) const
{
    if (token.Letter == 0) {
        if (token.Literal == " ") {
            return reader.SkipBlanks();
        }
        if (!reader.Rest().starts_with(token.Literal)) {
            return false;
        }
        reader.Skip(token.Literal.size());
        return true;
    }
    if (token.Letter == 't') {
        for (int i = 0; i < 2; ++i) {
            const std::string& designator = i == 0 ? amDesignator : pmDesignator;
            const std::string_view expected =
                token.Count == 1 ? std::string_view(designator).substr(0, 1) : std::string_view(designator);
            if (!expected.empty() && EqualsIgnoringCase(reader.Rest().substr(0, expected.size()), expected)) {
                reader.Skip(expected.size());
                half = i;
                return true;
            }
        }
        return false;
    }
    const bool fullYear = token.Letter == 'y' && token.Count > 2;
    const std::optional<int> number = fullYear ? reader.Number(4, 4) : reader.Number(1, 2);
    if (!number) {
        return false;
    }
    switch (token.Letter) {
    case 'd':
        fields.Day = *number;
        break;
    case 'M':
        fields.Month = *number;
        break;
    case 'y':
        fields.Year = fullYear ? *number : 2000 + *number;
        break;
    case 'h':
        hour12 = *number;
        break;
    case 'H':
        fields.Hour = *number;
        break;
    case 'm':
        fields.Minute = *number;
        break;
    default:
        fields.Second = *number;
    }
    return true;
}

std::optional<DateTimeFields> DateTimePattern::Parse(std::string_view text) const
{
    Reader reader(text);
    reader.SkipBlanks();
    DateTimeFields fields;
    int hour12 = -1;
    int half = -1;
    for (const Token& token : tokens) {
        if (!ParseToken(token, reader, fields, hour12, half)) {
            return std::nullopt;
        }
    }
    reader.SkipBlanks();
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    if (hour12 != -1) {
        if (hour12 < 1 || hour12 > 12) {
            return std::nullopt;
        }
        fields.Hour = hour12 % 12 + (half == 1 ? 12 : 0);
    }
    if (!DateTime::TryFromParts(fields.Year, fields.Month, fields.Day, fields.Hour, fields.Minute, fields.Second, 0)) {
        return std::nullopt;
    }
    return fields;
}

} // namespace Engine
