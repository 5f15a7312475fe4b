// JSON texts that would crash or mislead a reader are refused with the line,
// the column and the field, before anything walks them.
#include "engine/data/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

using Engine::DataError;
using Engine::FindJsonProblem;
using Engine::MaxJsonNesting;
using Engine::ParseJson;

namespace {

// Nested(2) gives "[[1]]". The depth must not be negative, since the cast to size_t would turn it
// into a huge length.
std::string Nested(int depth, const std::string& inside = "1")
{
    return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
}

// Turns the outcome into text. A text that parses yields "no error", which matches none of the
// expected messages, and an exception of another type passes through and fails the test.
std::string ParseError(const std::string& text)
{
    try {
        ParseJson(text, "Bad.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(JsonReaderTest, HostileTextsEndInOneMessageNamingTheFieldAndThePlace)
{
    struct Case {
        std::string Text;
        std::string Expected;
    };
    // Columns count from 1 and point at the spot where reading fails. In the first case the number
    // starts at column 25, and 1e309 is beyond the range of a double. For the 20000 brackets it is
    // the 101st one. In the "deep" case nine characters come first and the outer object already
    // uses one level, so the limit is passed at column 109.
    const Case cases[] = {
        {R"({"Gun_WeaponDamage_05": 1e309})",
         R"(Bad.json: parse error at line 1, column 25: field "Gun_WeaponDamage_05": number overflow parsing '1e309')"},
        {"{\n  \"objects\": [{\"name\": \"A\"}, {\"position\": [0, -1e400, 0]}]\n}",
         "line 2, column 47: field \"objects[1].position[1]\": number overflow"},
        {R"({"a": {"b": [true, tru]}})", "line 1, column 23: field \"a.b[1]\": syntax error"},
        {R"({"name": "A",})", "Bad.json: parse error at line 1, column 14: syntax error"},
        {Nested(20000), "Bad.json: parse error at line 1, column 101: lists and objects nested deeper than 100"},
        {"{\"deep\": " + Nested(70000) + "}", "column 109: lists and objects nested deeper than 100"},
        {R"({"text": "unterminated)", "field \"text\": syntax error"},
        {"", "syntax error"},
    };
    for (const Case& c : cases) {
        // Cut short because the nested texts run to more than a hundred thousand characters.
        SCOPED_TRACE(c.Text.substr(0, 60));
        const std::string error = ParseError(c.Text);
        EXPECT_NE(error.find(c.Expected), std::string::npos) << error;
        // The message must stay on one line even when the text itself has line breaks, as the
        // second case does.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(JsonReaderTest, NestingUpToTheLimitAndBracketsInTextsAndCommentsAreFine)
{
    EXPECT_NO_THROW(ParseJson(Nested(MaxJsonNesting), "Deep.json"));
    // Brackets count as nesting only where they open a list or an object. These 500 stand inside a
    // text, and those on the next line inside comments, so the depth stays far below the limit.
    EXPECT_NO_THROW(ParseJson(R"({"brackets": ")" + std::string(500, '[') + R"("})", "Text.json"));
    EXPECT_NO_THROW(ParseJson("// " + std::string(500, '{') + "\n/* " + std::string(500, '[') + " */ [1]", "C.json"));
    // The escaped quotes must not end the text, or the brackets after them would be read as lists.
    EXPECT_NO_THROW(ParseJson(R"({"quote": "a \"[[[\" b"})", "Quote.json"));
    // The limit is inclusive: a text nested exactly that deep has no problem, and one level more
    // has.
    EXPECT_FALSE(FindJsonProblem(Nested(MaxJsonNesting), false));
    EXPECT_TRUE(FindJsonProblem(Nested(MaxJsonNesting + 1), false));
}

TEST(JsonReaderTest, ValuesKeepTheirOrderAndARepeatedKeyTheLaterValue)
{
    // The repeated "b" keeps its first place in the order but takes the later value, so the object
    // has two entries and b reads 2.5.
    const Engine::DataValue value = ParseJson(R"({"b": 1, "a": [true, null, "x"], "b": 2.5})", "Order.json");
    ASSERT_EQ(value.AsObject().size(), 2u);
    EXPECT_EQ(value.AsObject()[0].first, "b");
    EXPECT_EQ(value.At("b").AsNumber(), 2.5);
    EXPECT_EQ(value.At("a").AsArray()[2].AsString(), "x");
    EXPECT_TRUE(value.At("a").AsArray()[1].IsNull());
}

TEST(JsonReaderTest, CheckingWithoutCommentsRefusesThem)
{
    // The second argument says whether comments are allowed. The same text is a problem with false
    // and passes with true.
    const auto problem = FindJsonProblem("{\"a\": 1} // note", false);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->Line, 1);
    EXPECT_FALSE(FindJsonProblem("{\"a\": 1} // note", true));
}
