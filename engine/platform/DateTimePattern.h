#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DateTime;

// The fields a date and time pattern reads; those the pattern lacks stay at their defaults.
struct DateTimeFields {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// Custom date and time patterns in the usual letter notation: d dd M MM yy yyyy
// h hh (12-hour) H HH m mm s ss tt (AM/PM designator), 'quoted' literal text,
// any other character as itself. Parsing accepts one or two digits for every
// field but the year, any run of blanks where the pattern has a space, and
// either designator in any letter case.
class DateTimePattern {
public:
    DateTimePattern(std::string pattern, std::string amDesignator, std::string pmDesignator);

    const std::string& Text() const { return pattern; }
    std::string Format(const DateTime& value) const;
    // Checks the calendar too: "2/30/2026" gives nothing.
    std::optional<DateTimeFields> Parse(std::string_view text) const;

private:
    // A field letter repeated Count times, or literal text when Letter is 0.
    struct Token {
        char Letter = 0;
        int Count = 0;
        std::string Literal;
    };
    class Reader;
    // What parsing has read so far; a 12-hour reading waits for its designator.
    struct ParseState {
        DateTimeFields Fields;
        int Hour12 = -1;
        int Half = -1;
    };

    static std::vector<Token> Tokenize(std::string_view pattern);
    void FormatToken(const Token& token, const DateTime& value, std::string& out) const;
    bool ParseToken(const Token& token, Reader& reader, ParseState& state) const;
    bool ParseDesignator(const Token& token, Reader& reader, ParseState& state) const;
    static bool ParseLiteral(const Token& token, Reader& reader);
    static bool ParseNumber(const Token& token, Reader& reader, ParseState& state);

    std::string pattern;
    std::vector<Token> tokens;
    std::string amDesignator;
    std::string pmDesignator;
};

} // namespace Engine
