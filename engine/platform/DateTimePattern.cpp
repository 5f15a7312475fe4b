/*
 * Turns dates into text and text into date fields by walking one list of tokens. The constructor
 * splits the pattern once; Format appends the text of each token, while Parse hands the same
 * tokens in order to a Reader that moves only forward through the input. What is read gathers in a
 * ParseState, and the hour is settled and the calendar checked after the whole text has matched.
 * The first token that does not fit ends the parse, without backtracking.
 */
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

// The width is a minimum: 7 at width 2 gives "07", while 123 stays "123".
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
        // The casts matter: tolower is undefined for a negative char, which a byte above 127 can
        // be.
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
    // Unchecked: the caller must have matched that many characters in Rest, since substr throws
    // for a position past the end.
    void Skip(size_t count) { position += count; }

    // Tells whether it moved, so that ParseLiteral can demand at least one blank; Parse ignores
    // the answer at both ends.
    bool SkipBlanks()
    {
        const size_t start = position;
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[position]))) {
            ++position;
        }
        return position > start;
    }

    // Takes as many digits as it may: with "ddMM", "0312" reads as 3, then 12. Digits of a failed
    // read are not put back, as Parse gives up then. Callers ask for at most four, so the value
    // cannot overflow.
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

// Tokenize must read the member, because the parameter of the same name has been moved from by
// then. This relies on pattern being declared before tokens.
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
            // A change of letter ends the token, so "ddMM" needs no separator and gives two tokens
            // of Count 2.
            while (i < pattern.size() && pattern[i] == c) {
                ++i;
            }
            result.push_back({c, static_cast<int>(i - start), {}});
        } else if (c == '\'') {
            const size_t close = pattern.find('\'', i + 1);
            // Without a closing quote the rest of the pattern is literal. The quotes themselves
            // are not kept.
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
        // The year 2026 gives "26" for yy and "2026" for yyy or longer.
        return token.Count <= 2 ? AppendNumber(out, value.Year() % 100, width) : AppendNumber(out, value.Year(), 4);
    case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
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

bool DateTimePattern::ParseLiteral(const Token& token, Reader& reader)
{
    // A single quoted blank makes the same token, so it matches a run of blanks too.
    if (token.Literal == " ") {
        return reader.SkipBlanks();
    }
    if (!reader.Rest().starts_with(token.Literal)) {
        return false;
    }
    reader.Skip(token.Literal.size());
    return true;
}

bool DateTimePattern::ParseDesignator(const Token& token, Reader& reader, ParseState& state) const
{
    for (int half = 0; half < 2; ++half) {
        const std::string_view designator = half == 0 ? amDesignator : pmDesignator;
        const std::string_view expected = token.Count == 1 ? designator.substr(0, 1) : designator;
        // An empty designator would match without reading anything, so it is passed over. The
        // morning one is tried first and wins when both fit.
        if (!expected.empty() && EqualsIgnoringCase(reader.Rest().substr(0, expected.size()), expected)) {
            reader.Skip(expected.size());
            state.Half = half;
            return true;
        }
    }
    return false;
}

bool DateTimePattern::ParseNumber(const Token& token, Reader& reader, ParseState& state)
{
    const bool fullYear = token.Letter == 'y' && token.Count > 2;
    // A long year needs exactly four digits. A short one counts from 2000, so "26" becomes 2026.
    const std::optional<int> number = fullYear ? reader.Number(4, 4) : reader.Number(1, 2);
    if (!number) {
        return false;
    }
    DateTimeFields& fields = state.Fields;
    // Seconds can be the fallback because ParseToken sends literals and 't' elsewhere. An 'h'
    // value is kept apart, since its designator may come later in the text.
    int* const field = token.Letter == 'd'   ? &fields.Day
                       : token.Letter == 'M' ? &fields.Month
                       : token.Letter == 'y' ? &fields.Year
                       : token.Letter == 'h' ? &state.Hour12
                       : token.Letter == 'H' ? &fields.Hour
                       : token.Letter == 'm' ? &fields.Minute
                                             : &fields.Second;
    *field = token.Letter == 'y' && !fullYear ? 2000 + *number : *number;
    return true;
}

bool DateTimePattern::ParseToken(const Token& token, Reader& reader, ParseState& state) const
{
    if (token.Letter == 0) {
        return ParseLiteral(token, reader);
    }
    return token.Letter == 't' ? ParseDesignator(token, reader, state) : ParseNumber(token, reader, state);
}

std::optional<DateTimeFields> DateTimePattern::Parse(std::string_view text) const
{
    Reader reader(text);
    reader.SkipBlanks();
    ParseState state;
    for (const Token& token : tokens) {
        if (!ParseToken(token, reader, state)) {
            return std::nullopt;
        }
    }
    reader.SkipBlanks();
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    DateTimeFields& fields = state.Fields;
    // Still -1 when the pattern has no 'h' field; a designator read beside 'H' then changes
    // nothing.
    if (state.Hour12 != -1) {
        if (state.Hour12 < 1 || state.Hour12 > 12) {
            return std::nullopt;
        }
        // Twelve counts as zero before the half day is added: 12 AM gives 0, 12 PM gives 12, 3 PM
        // gives 15. Without a designator the hour is taken as morning.
        fields.Hour = state.Hour12 % 12 + (state.Half == 1 ? 12 : 0);
    }
    // ParseNumber checks no ranges, so a month of 13 or an hour of 25 is turned away here.
    if (!DateTime::TryFromParts(fields.Year, fields.Month, fields.Day, fields.Hour, fields.Minute, fields.Second, 0)) {
        return std::nullopt;
    }
    return fields;
}

} // namespace Engine
