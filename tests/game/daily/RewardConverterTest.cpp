/*
 * Checks how rewards are read from JSON and written back. One table holds accepted texts, which
 * are read, described, written and read again; the other holds texts that must be refused with a
 * telling message. Both run as parameterized tests, so a new case is one more table row.
 */
#include "game/daily/RewardConverter.h"
#include "game/daily/RewardCharacter.h"
#include "game/daily/RewardCoins.h"
#include "game/daily/RewardKey.h"
#include "game/daily/RewardWeapon.h"

#include "tests/game/daily/DailyFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Development::Daily::RewardConverter;
using Testing::DailyFixture;

namespace {

// One accepted reward in its three forms.
struct RoundTrip {
    // The input, where enum values may be numbers or names and RewardType may be left out.
    const char* Read;
    // What DailyFixture::Describe must say of the reward, both after the first reading and after
    // reading Written.
    const char* Described;
    // The exact output text, with enum values as numbers.
    const char* Written;
};

class RewardFormatTest : public ::testing::TestWithParam<RoundTrip> {};

// RewardType follows from the reward when the input lacks it: the common key is written with 5,
// while the epic key goes with 4. In the same way hard coins go with 2 and soft coins with 3. An
// amount of 0 is accepted. The cases are named by index because test names can't hold JSON
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RewardFormatTest,
    ::testing::Values(RoundTrip{R"({"Reward":"Character","RewardType":0,"CharacterName":"Maria"})", "Character Maria",
                                R"({"RewardType":0,"CharacterName":"Maria","Reward":"Character"})"},
                      RoundTrip{R"({"CharacterName":"Ray","Reward":"Character"})", "Character Ray",
                                R"({"RewardType":0,"CharacterName":"Ray","Reward":"Character"})"},
                      RoundTrip{R"({"Reward":"Weapon","RewardType":"Weapon","WeaponName":"Big Boy"})", "Weapon Big Boy",
                                R"({"RewardType":1,"WeaponName":"Big Boy","Reward":"Weapon"})"},
                      RoundTrip{R"({"Amount":40,"CoinType":"Hard","RewardType":2,"Reward":"Coins"})", "Coins Hard 40",
                                R"({"RewardType":2,"CoinType":1,"Amount":40,"Reward":"Coins"})"},
                      RoundTrip{R"({"Reward":"Coins","RewardType":"SoftCoins","CoinType":0,"Amount":0})",
                                "Coins Soft 0", R"({"RewardType":3,"CoinType":0,"Amount":0,"Reward":"Coins"})"},
                      RoundTrip{R"({"Reward":"Key","RewardType":4,"KeyType":1})", "Key Epic",
                                R"({"RewardType":4,"KeyType":1,"Reward":"Key"})"},
                      RoundTrip{R"({"Reward":"Key","KeyType":"Common"})", "Key Common",
                                R"({"RewardType":5,"KeyType":0,"Reward":"Key"})"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

TEST_P(RewardFormatTest, ReadsNumbersOrNamesAndWritesTheDiscriminatorLast)
{
    const auto reward = RewardConverter::Read(nlohmann::json::parse(GetParam().Read));
    EXPECT_EQ(DailyFixture::Describe(*reward), GetParam().Described);
    // Compares text, so the order of the keys counts. A plain nlohmann::json object would sort
    // them by name; what Write returns has to keep them as inserted, with "Reward" at the end.
    EXPECT_EQ(RewardConverter::Write(*reward).dump(), GetParam().Written);
    // The normalized text must mean the same as the original, even where the two differ, as with
    // "Hard" and 1.
    EXPECT_EQ(DailyFixture::Describe(*RewardConverter::Read(nlohmann::json::parse(GetParam().Written))),
              GetParam().Described);
}

namespace {

// One text that must be refused.
struct Refusal {
    // Valid JSON in every case, so the refusal has to come from the converter and not from the
    // parser.
    const char* Text;
    // A part of the expected message, not the whole of it.
    const char* Reason;
};

class RewardRefusalTest : public ::testing::TestWithParam<Refusal> {};

// Besides wrong shapes and unknown names, the rows cover values that are fine alone but clash:
// RewardType 3 belongs to soft coins, so CoinType 1 contradicts it, and a key can't carry the
// character's 0. CoinType 2 is known but not allowed as a reward, while 7 is no coin type, and
// their messages differ. 99999999999 doesn't fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    BadRewards, RewardRefusalTest,
    ::testing::Values(Refusal{"[1]", "not a JSON object"}, Refusal{R"({"RewardType":3})", "\"Reward\" is missing"},
                      Refusal{R"({"Reward":"Gem"})", "\"Reward\" = \"Gem\" is no kind of reward"},
                      Refusal{R"({"Reward":"Character","CharacterName":"Zorro"})", "\"Zorro\" is no character"},
                      Refusal{R"({"Reward":"Weapon","WeaponName":"Spoon"})", "\"Spoon\" is no weapon"},
                      Refusal{R"({"Reward":"Coins","CoinType":0,"Amount":-5})", "would take coins away"},
                      Refusal{R"({"Reward":"Coins","CoinType":0,"Amount":2.5})", "not a whole number"},
                      Refusal{R"({"Reward":"Coins","CoinType":0,"Amount":99999999999})", "out of range"},
                      Refusal{R"({"Reward":"Coins","CoinType":2,"Amount":5})", "quest coins are not a reward"},
                      Refusal{R"({"Reward":"Coins","CoinType":7,"Amount":5})", "\"CoinType\" = 7"},
                      Refusal{R"({"Reward":"Coins","RewardType":3,"CoinType":1,"Amount":5})", "does not agree"},
                      Refusal{R"({"Reward":"Key","RewardType":0,"KeyType":0})", "does not agree"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

TEST_P(RewardRefusalTest, SaysWhatIsWrong)
{
    try {
        // An exception of another type isn't caught below and fails the test, so callers can rely
        // on std::invalid_argument.
        RewardConverter::Read(nlohmann::json::parse(GetParam().Text));
        FAIL() << "accepted " << GetParam().Text;
    } catch (const std::invalid_argument& error) {
        // Searches for the reason within the message, leaving the wording around it free; the full
        // message is printed when it isn't found.
        EXPECT_NE(std::string(error.what()).find(GetParam().Reason), std::string::npos) << error.what();
    }
}
