#include "engine/core/Format.h"

#include <gtest/gtest.h>

namespace Engine::Tests {
namespace {

TEST(FormatInto, FillsTheBufferAndCutsAfterAWholeCharacter)
{
    std::array<char, 16> buffer{};
    EXPECT_EQ(FormatInto(buffer, "{} {}/{}", "Gun", 3, 8), "Gun 3/8");
    EXPECT_EQ(FormatInto(buffer, "{}", "0123456789abcdefgh"), "0123456789abcdef");
    // "\u00b7" takes two bytes: cut in its middle, it goes whole.
    EXPECT_EQ(FormatInto(buffer, "0123456789abcde\u00b7"), "0123456789abcde");
    EXPECT_EQ(FormatInto(buffer, "0123456789abcd\u00b7x"), "0123456789abcd\u00b7");
    EXPECT_EQ(FormatInto(buffer, "0123456789abc\u20ac"), "0123456789abc\u20ac");
    EXPECT_EQ(FormatInto(buffer, "0123456789abcd\u20ac"), "0123456789abcd");
}

} // namespace
} // namespace Engine::Tests
