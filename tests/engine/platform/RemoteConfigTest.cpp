/*
 * Checks typed reads of configuration values, from a JSON file and from a test double filled by
 * code. The file version loads when constructed and again on Fetch; a load that fails leaves the
 * former values in force, and FetchCompleted is raised even so. A read that finds no key returns
 * the caller's default silently, while a value of the wrong kind returns the default and logs a
 * warning. Many tests therefore count warnings as well as results, and clear the log between
 * rounds.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileError.h"
#include "engine/platform/FileRemoteConfig.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestRemoteConfig.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using Engine::LogLevel;

namespace {

// Holds whole numbers written with and without a fraction, JSON given both directly and inside a
// string, and a null, so that the reads can be tried across these forms.
constexpr const char* Values = R"({
  "Gun_WeaponDamage_01": 25,
  "Gun_WeaponDamage_02": 30.0,
  "Gun_WeaponFireRate_01": 0.35,
  "Gun_WeaponFireRate_02": 2,
  "Character_CharacterFireImmunity_01": true,
  "Config_Name": "Thicket",
  "Config_DailyReward_dailyRewards": [{"Reward": "RewardCoins", "Amount": 100}],
  "Config_DailyReward_asText": "[{\"Reward\":\"RewardKey\"}]",
  "Config_Nothing": null
})";

class FileRemoteConfigTest : public testing::Test {
protected:
    void WriteConfig(const std::string& text) const { Engine::AtomicFile::Write(file, text); }

    Engine::TemporaryFolder folder;
    // Built from the folder above, so the folder has to be declared first.
    std::filesystem::path file = folder.Path() / Engine::FileRemoteConfig::FileName;
    Engine::LogCapture log;
};

} // namespace

TEST_F(FileRemoteConfigTest, TypedReadsTakeMatchingValues)
{
    WriteConfig(Values);
    const Engine::FileRemoteConfig config(file);
    EXPECT_EQ(config.GetInt("Gun_WeaponDamage_01", 1), 25);
    // 30.0 has no fractional part and so passes as an integer; the 2 read as a float below is the
    // same leniency the other way round.
    EXPECT_EQ(config.GetInt("Gun_WeaponDamage_02", 1), 30);
    EXPECT_FLOAT_EQ(config.GetFloat("Gun_WeaponFireRate_01", 1.0f), 0.35f);
    EXPECT_FLOAT_EQ(config.GetFloat("Gun_WeaponFireRate_02", 1.0f), 2.0f);
    EXPECT_TRUE(config.GetBool("Character_CharacterFireImmunity_01", false));
    EXPECT_EQ(config.GetString("Config_Name", ""), "Thicket");
    // JSON comes back as compact text with the names in sorted order, so Amount now precedes
    // Reward although the file has them reversed.
    EXPECT_EQ(config.GetJson("Config_DailyReward_dailyRewards", "[]"), R"([{"Amount":100,"Reward":"RewardCoins"}])");
    // A string that itself contains JSON gives the same kind of result as JSON written directly.
    EXPECT_EQ(config.GetJson("Config_DailyReward_asText", "[]"), R"([{"Reward":"RewardKey"}])");
    // A null still counts as a present key, even though no typed read accepts it.
    EXPECT_TRUE(config.HasKey("Config_Nothing"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(FileRemoteConfigTest, MissingKeysGiveTheDefaultQuietly)
{
    WriteConfig(Values);
    const Engine::FileRemoteConfig config(file);
    EXPECT_FALSE(config.HasKey("Gun_WeaponDamage_14"));
    EXPECT_EQ(config.GetInt("Gun_WeaponDamage_14", 12), 12);
    EXPECT_EQ(config.GetFloat("x", 1.5f), 1.5f);
    EXPECT_FALSE(config.GetBool("x", false));
    EXPECT_EQ(config.GetString("x", "fallback"), "fallback");
    EXPECT_EQ(config.GetJson("x", "[]"), "[]");
    // A missing key is an ordinary case and must not fill the log, unlike a value of the wrong
    // type.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(FileRemoteConfigTest, WrongTypesGiveTheDefaultWithAWarning)
{
    WriteConfig(R"({"fraction": 2.5, "text": "25", "flag": true, "number": 1, "big": 3000000000,
                    "huge": 1e300, "list": [1], "none": null, "negative": -7.0})");
    const Engine::FileRemoteConfig config(file);
    struct Case {
        const char* key;
        int expected;
    };
    // Only -7.0 is accepted, being whole and in range. 2.5 has a fraction, and 3000000000 is above
    // the largest 32-bit value, 2147483647; the others are not numbers at all.
    for (const Case& c : {Case{"fraction", -1}, Case{"text", -1}, Case{"flag", -1}, Case{"big", -1}, Case{"list", -1},
                          Case{"none", -1}, Case{"negative", -7}}) {
        EXPECT_EQ(config.GetInt(c.key, -1), c.expected) << c.key;
    }
    EXPECT_EQ(config.GetFloat("text", 9.0f), 9.0f);
    EXPECT_EQ(config.GetFloat("huge", 9.0f), 9.0f);
    // A 1 taken as true would give the same answer as the default here, so it is the warning count
    // below that shows the value was refused.
    EXPECT_TRUE(config.GetBool("number", true));
    EXPECT_FALSE(config.GetBool("text", false));
    EXPECT_EQ(config.GetString("number", "d"), "d");
    // Six of the seven integer reads warn, and so does each of the five reads after the loop: 6 +
    // 5 = 11.
    EXPECT_EQ(log.Count(LogLevel::Warning), 11);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"fraction\" holds number (2.5), not a 32-bit integer"));
}

TEST_F(FileRemoteConfigTest, FetchReadsTheFileAgainAndRaisesCompletion)
{
    WriteConfig(R"({"Config_Ad_gamesForAd": 3})");
    Engine::FileRemoteConfig config(file);
    int completed = 0;
    config.FetchCompleted.Add([&] {
        ++completed;
        // The new values must be in place before the event is raised, because listeners read them
        // from inside the callback.
        EXPECT_EQ(config.GetInt("Config_Ad_gamesForAd", 0), 5);
    });
    WriteConfig(R"({"Config_Ad_gamesForAd": 5})");
    // Changing the file has no effect on its own; the old value holds until Fetch.
    EXPECT_EQ(config.GetInt("Config_Ad_gamesForAd", 0), 3);
    config.Fetch();
    EXPECT_EQ(completed, 1);
}

TEST_F(FileRemoteConfigTest, MalformedFileKeepsThePreviousValuesAndStillCompletes)
{
    WriteConfig(R"({"Config_Ad_gamesForAd": 3})");
    Engine::FileRemoteConfig config(file);
    int completed = 0;
    config.FetchCompleted.Add([&] { ++completed; });
    // The first text names the new value 4 before it breaks off, so the 3 expected below also
    // shows that nothing is taken over from a half-read file. The next two are valid JSON but not
    // objects.
    for (const char* text : {"{\"Config_Ad_gamesForAd\": 4,", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(text);
        log.Clear();
        WriteConfig(text);
        config.Fetch();
        EXPECT_EQ(config.GetInt("Config_Ad_gamesForAd", 0), 3);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file.filename().string()));
    }
    // One completion for each of the four texts, so whoever waits for a fetch is not left waiting
    // by a bad file.
    EXPECT_EQ(completed, 4);
}

TEST_F(FileRemoteConfigTest, MalformedAtStartUpMeansNoValues)
{
    WriteConfig("{ not json");
    // There are no earlier values to keep at this point, so each key reads as missing, and the
    // warning gives the position of the error.
    const Engine::FileRemoteConfig config(file);
    EXPECT_EQ(config.GetInt("anything", 8), 8);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 1, column"));
}

TEST_F(FileRemoteConfigTest, MissingFileKeepsTheValuesInForce)
{
    WriteConfig(R"({"a": 1})");
    Engine::FileRemoteConfig config(file);
    std::filesystem::remove(file);
    config.Fetch();
    EXPECT_EQ(config.GetInt("a", 0), 1);
    // A file that is gone is not treated as a malformed one: no warning, and the loaded values
    // stay.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    const Engine::FileRemoteConfig none(folder.Path() / "elsewhere.json");
    EXPECT_FALSE(none.HasKey("a"));
}

TEST(TestRemoteConfigTest, ValuesSetFromCodeReadLikeFileValues)
{
    Engine::TestRemoteConfig config;
    config.Set("Gun_WeaponDamage_05", 40);
    config.Set("Gun_WeaponFireRate_05", 0.25);
    config.Set("Character_CharacterPoisonImmunity_03", true);
    // A string literal converts to bool more readily than to a string class, so the GetString
    // below also checks that it was stored as text.
    config.Set("Config_Name", "Thicket");
    config.SetRawJson("Config_DailyReward_dailyRewards", R"([{"Reward":"RewardKey"}])");
    EXPECT_EQ(config.GetInt("Gun_WeaponDamage_05", 0), 40);
    EXPECT_FLOAT_EQ(config.GetFloat("Gun_WeaponFireRate_05", 0), 0.25f);
    EXPECT_TRUE(config.GetBool("Character_CharacterPoisonImmunity_03", false));
    EXPECT_EQ(config.GetString("Config_Name", ""), "Thicket");
    EXPECT_EQ(config.GetJson("Config_DailyReward_dailyRewards", ""), R"([{"Reward":"RewardKey"}])");
    // Text that does not parse is rejected when it is set, not later when it is read.
    EXPECT_THROW(config.SetRawJson("k", "[1,"), Engine::FileFormatError);
}

TEST(TestRemoteConfigTest, FetchOnlyRaisesCompletion)
{
    Engine::TestRemoteConfig config;
    int completed = 0;
    config.FetchCompleted.Add([&] { ++completed; });
    EXPECT_TRUE(config.SetAll(R"({"a": 2})"));
    // Fetch has no source to read here: it counts the call and raises the event, and the values
    // from SetAll stay.
    config.Fetch();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(config.FetchCount(), 1);
    EXPECT_EQ(config.GetInt("a", 0), 2);
    Engine::LogCapture log;
    // The root must be an object; a refused text returns false and leaves the former values alone.
    EXPECT_FALSE(config.SetAll("[]"));
    EXPECT_EQ(config.GetInt("a", 0), 2);
}

TEST_F(FileRemoteConfigTest, HostileFilesKeepTheValuesInForceWithOneWarningNamingTheFileAndField)
{
    WriteConfig(R"({"Gun_WeaponDamage_05": 7})");
    Engine::FileRemoteConfig config(file);
    // 70000 levels, far more than the parser's limit of 100, so it has to stop early instead of
    // following them down.
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    struct Case {
        std::string Text;
        const char* Expected;
    };
    // The columns can be checked by hand. The value in the first text starts at column 25, after
    // the brace, the 21 characters of the quoted name, the colon and the space. In the third text
    // the lists start there too, and the object around them is level 1, so the 100th bracket, at
    // column 25 + 99 = 124, opens level 101 and is refused.
    const Case cases[] = {
        {R"({"Gun_WeaponDamage_05": 1e309})", "line 1, column 25: field \"Gun_WeaponDamage_05\": number overflow"},
        {R"({"Gun_WeaponFireRate_05": -1e309, "a": 1})", "field \"Gun_WeaponFireRate_05\": number overflow"},
        {R"({"Gun_WeaponDamage_05": )" + deep + "}", "line 1, column 124: lists and objects nested deeper than 100"},
        {deep, "lists and objects nested deeper than 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 50));
        log.Clear();
        WriteConfig(c.Text);
        EXPECT_NO_THROW(config.Fetch());
        EXPECT_EQ(config.GetInt("Gun_WeaponDamage_05", 0), 7);
        // Has to be an ASSERT, as the next line takes the last record and needs one to exist.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        const std::string& warning = log.Records().back().Message;
        EXPECT_NE(warning.find(file.string() + ", "), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.Expected), std::string::npos) << warning;
    }
}

TEST_F(FileRemoteConfigTest, SpecialFilesAreRefusedByNameWithoutReadingThem)
{
    // The two devices never come to an end, so reading them first and checking the size afterwards
    // would not return.
    for (const char* path : {"/dev/zero", "/dev/urandom", "/tmp"}) {
        SCOPED_TRACE(path);
        log.Clear();
        const Engine::FileRemoteConfig config(path);
        EXPECT_FALSE(config.HasKey("a"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string(path) + ": is a")) << log.Records().back().Message;
    }
    log.Clear();
    // Valid JSON whose text value alone has the permitted size; the 9 characters around it push
    // the file over the limit.
    WriteConfig("{\"a\": \"" + std::string(Engine::FileLimit::RemoteConfig, 'x') + "\"}");
    const Engine::FileRemoteConfig large(file);
    EXPECT_FALSE(large.HasKey("a"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is larger than 4 MiB"));
}

TEST_F(FileRemoteConfigTest, AWrongKindOfValueIsQuotedShortly)
{
    // Builds a list of 5001 ones, valid JSON but far too long to repeat in a log line.
    std::string list = "[1";
    for (int i = 0; i < 5000; ++i) {
        list += ", 1";
    }
    // The second field is a number of 5001 digits, beyond the range of a double, so the warning
    // comes from loading and must shorten what it quotes.
    WriteConfig(R"({"Gun_WeaponDamage_05": )" + list + "], \"Long\": 1" + std::string(5000, '1') + "}");
    Engine::FileRemoteConfig config(file);
    EXPECT_LT(log.Records().back().Message.size(), 300u);
    WriteConfig(R"({"Gun_WeaponDamage_05": )" + list + "]}");
    log.Clear();
    // Without the huge number the file loads quietly, so the one warning counted below comes from
    // GetInt finding a list.
    config.Fetch();
    EXPECT_EQ(config.GetInt("Gun_WeaponDamage_05", 7), 7);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_LT(log.Records().back().Message.size(), 200u);
    EXPECT_EQ(config.GetFloat("Gun_WeaponDamage_05", 1.5f), 1.5f);
}

TEST(RemoteConfigValuesTest, ANumberBeyondAFloatIsNoFloat)
{
    Engine::LogCapture log;
    Engine::TestRemoteConfig config;
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38. The read gives the
    // default instead of an infinity.
    config.Set("Huge", 1e300);
    EXPECT_EQ(config.GetFloat("Huge", 2.0f), 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Huge\""));
}
