/*
 * Checks that UTF-8 text is counted and cut by whole characters, broken bytes counting as one
 * each, and that icon names and hexadecimal code points resolve to icons.
 */
#include "engine/ui/Utf8.h"
#include "engine/ui/IconNames.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

struct CountCase {
    const char* Text;
    size_t Characters;
};

class Utf8CountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(Utf8CountTest, CountsCharactersWithEachBrokenByteAsOne)
{
    EXPECT_EQ(Utf8::CountCharacters(GetParam().Text), GetParam().Characters);
}

// C0 AF is an overlong form and ED A0 80 an encoded surrogate, neither valid UTF-8, so their bytes
// count one by one. A lone lead byte such as C3 counts as well.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8CountTest,
                         ::testing::Values(CountCase{"", 0}, CountCase{"Bob", 3}, CountCase{"Жук", 3},
                                           CountCase{"日本", 2}, CountCase{"😀x", 2}, CountCase{"\xC3", 1},
                                           CountCase{"a\x80\x80", 3}, CountCase{"\xC0\xAF", 2},
                                           CountCase{"\xED\xA0\x80", 3}));

TEST(Utf8Test, TruncateAndRemoveLastNeverSplitACharacter)
{
    std::string text = "aЖ😀b";
    // The limit is in characters: three of them take 1 + 2 + 4 = 7 bytes here.
    Utf8::Truncate(text, 3);
    EXPECT_EQ(text, "aЖ😀");
    Utf8::RemoveLast(text);
    EXPECT_EQ(text, "aЖ");
    Utf8::RemoveLast(text);
    EXPECT_EQ(text, "a");
    // A stray continuation byte goes alone and does not take the "a" with it.
    std::string broken = "a\x80";
    Utf8::RemoveLast(broken);
    EXPECT_EQ(broken, "a");
    std::string empty;
    Utf8::RemoveLast(empty);
    EXPECT_EQ(empty, "");
}

TEST(Utf8Test, IconsAreFoundByNameOrCodePoint)
{
    EXPECT_EQ(IconCodePoint("heart"), 0xf004u);
    EXPECT_EQ(IconCodePoint("spinner"), 0xf110u);
    EXPECT_EQ(IconCodePoint("f1ce"), 0xf1ceu);
    EXPECT_EQ(IconCodePoint("U+F013"), 0xf013u);
    EXPECT_EQ(IconCodePoint("0xf091"), 0xf091u);
    EXPECT_EQ(IconCodePoint(""), std::nullopt);
    // Well-formed hexadecimal is not enough: 0x41 is a plain letter and no icon.
    EXPECT_EQ(IconCodePoint("0x41"), std::nullopt);
    EXPECT_EQ(IconCodePoint("teleporter"), std::nullopt);
}

} // namespace
