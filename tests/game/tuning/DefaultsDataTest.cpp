/*
 * Checks the default values that repositories read from their JSON tuning files. It compares the
 * values with the files, feeds in broken files and looks at the error text, checks that the
 * shipped numbers fit together, and loads the menu scene to see one live repository of each kind
 * with remote values applied. The broken files live in a temporary folder that the process-wide
 * data root points to during those tests. The menu tests build the game setup on the fixture's
 * runtime and must release it before that runtime.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/SceneFiles.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataRoot.h"
#include "engine/data/JsonReader.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameSetup.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/match/repositories/PickupRepository.h"
#include "game/match/repositories/RoomRepository.h"
#include "game/match/repositories/ZoneRepository.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/RepositoryDefaults.h"
#include "game/tuning/Rounding.h"
#include "game/tuning/WeaponBulletsInHolderRepository.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponFireRateRepository.h"
#include "game/tuning/WeaponHardCostRepository.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/tuning/WeaponSoftCostRepository.h"

#include <filesystem>
#include <fstream>

using namespace Testing;
using namespace Development::Weapons::Repositories;
using namespace Development::Abilities::Repositories;
using namespace Development::Match::Repositories;

namespace {

using RepositoryDefaultsTest = KindTest<RepositoryKind>;
// Runs each test of the suite once for every entry of PlainRepositoryKinds, so a kind added to
// that table is covered without a change here.
INSTANTIATE_TEST_SUITE_P(Repositories, RepositoryDefaultsTest, ::testing::ValuesIn(PlainRepositoryKinds()),
                         KindName<RepositoryKind>);

// Turns a flag into 1 or 0, so that flags and numbers can both be compared with the numeric
// default of a TunedValue.
double AsNumber(const Engine::DataValue& value)
{
    return value.IsBool() ? (value.AsBool() ? 1.0 : 0.0) : value.AsNumber();
}

} // namespace

TEST_P(RepositoryDefaultsTest, EveryDefaultComesFromTheRepositorysTuningFile)
{
    const RepositoryKind& kind = GetParam();
    const Engine::DataValue file = Engine::ReadJsonFile(Development::Tuning::DefaultsPath(kind.Name + ".json"));
    const Engine::Component& repository = Make(kind, false);
    for (const TunedValue& value : kind.Values(repository)) {
        const Engine::DataValue* inFile = file.Find(value.Field);
        // Find gives null for a field the file lacks, so the test has to stop here before the
        // pointer is used.
        ASSERT_NE(inFile, nullptr) << value.Field;
        // Both sides are narrowed to float because a decimal such as 0.1 has different float and
        // double values and would otherwise compare unequal.
        EXPECT_EQ(static_cast<float>(value.Default), static_cast<float>(AsNumber(*inFile))) << value.Field;
    }
}

namespace {

// A data folder of the test's own, holding one tuning file.
class TuningFileTest : public TuningFixture {
public:
    // The old root is saved in the initializer list, before the body replaces it.
    TuningFileTest() : original(Engine::DataRoot::Get())
    {
        std::filesystem::create_directories(folder.Path() / "tuning");
        Engine::DataRoot::Set(folder.Path());
    }
    // The body runs before the members are destroyed, so the root is back in place before the
    // temporary folder goes.
    ~TuningFileTest() override { Engine::DataRoot::Set(original); }

    void WriteZoneDefaults(const std::string& text)
    {
        // Opening the stream empties the file, so each call replaces the previous text. The
        // temporary stream closes at the end of the statement, which puts the text on disk before
        // a repository reads it.
        std::ofstream(folder.Path() / "tuning" / "ZoneRepository.json") << text;
    }

private:
    Engine::TemporaryFolder folder;
    std::filesystem::path original;
};

// Gives the message of the DataError that make throws. Other exception types pass through and fail
// the test, and a make that succeeds yields a text in which the expected words are not found.
std::string ErrorOf(const std::function<void()>& make)
{
    try {
        make();
    } catch (const Engine::DataError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST_F(TuningFileTest, ABadTuningFileNamesTheFileAndTheField)
{
    // Five fields without braces and without zoneDefaultDamage, so that a case can add that field,
    // or spoil the ending, in its own way.
    const std::string complete = R"("zoneShrinkDefaultSpeed": 1, "defaultNumberOfZones": 3,
        "defaultTimeForZoneStartsToShrink": 5, "defaultTimeForNextZoneGeneration": 5, "zoneDefaultTickTime": 1)";
    struct Case {
        std::string Text;
        std::string Mentions;
    };
    // The cases go from missing and unknown fields to wrong types, broken syntax and bad numbers.
    // 1e309 is above the largest double, about 1.8e308. The 20000 nested arrays must be refused by
    // depth, as a recursive reader could run out of stack on them. The -5 is valid JSON and fails
    // on the range of the matching remote key, so defaults and remote values obey the same limits.
    const Case cases[] = {
        {"{" + complete + "}", "\"zoneDefaultDamage\": no value"},
        {"{" + complete + R"(, "zoneDefaultDamage": 5, "zoneDamage": 5})", "\"zoneDamage\": no such field"},
        {"{" + complete + R"(, "zoneDefaultDamage": "five"})", "\"zoneDefaultDamage\""},
        {"{" + complete + ", ", "parse error"},
        {"[]", "expected an object"},
        {"{" + complete + R"(, "zoneDefaultDamage": 1e309})", "field \"zoneDefaultDamage\": number overflow"},
        {"{" + complete + R"(, "zoneDefaultDamage": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
         "nested deeper than 100 levels"},
        {"{" + complete + R"(, "zoneDefaultDamage": -5})",
         "field \"zoneDefaultDamage\": -5 is outside 0 to 100000 (the range of \"Config_Zone_zoneDamage\")"},
    };
    for (const Case& c : cases) {
        WriteZoneDefaults(c.Text);
        // Making the repository is what reads the file, so the text has to be written first.
        const std::string error = ErrorOf([this] { Make("ZoneRepository", false); });
        EXPECT_NE(error.find("ZoneRepository.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Mentions), std::string::npos) << error;
    }
    // The path follows the current data root, so this deletes the test's own copy. A missing file
    // must be an error too, not a quiet fall back to other values.
    std::filesystem::remove(Development::Tuning::DefaultsPath("ZoneRepository.json"));
    EXPECT_NE(ErrorOf([this] { Make("ZoneRepository", false); }).find("cannot open"), std::string::npos);
}

TEST_F(TuningFixture, TheShippedBalanceHoldsTogether)
{
    auto& room = Make<RoomRepository>();
    // The five bot shares of a level band must add up to the whole. EXPECT_FLOAT_EQ allows for the
    // rounding of a sum of floats.
    EXPECT_FLOAT_EQ(room.LowLevelsEasyBotsPercentage() + room.LowLevelsEasy2BotsPercentage() +
                        room.LowLevelsMiddleBotsPercentage() + room.LowLevelsMiddle2BotsPercentage() +
                        room.LowLevelsHardBotsPercentage(),
                    1.0f);
    EXPECT_FLOAT_EQ(room.HighLevelsEasyBotsPercentage() + room.HighLevelsEasy2BotsPercentage() +
                        room.HighLevelsMiddleBotsPercentage() + room.HighLevelsMiddle2BotsPercentage() +
                        room.HighLevelsHardBotsPercentage(),
                    1.0f);
    auto& pickups = Make<PickupRepository>();
    // With the upper bound excluded, equal bounds would leave no time to pick.
    EXPECT_LT(pickups.GemRespawnTimeFrom(), pickups.GemRespawnTimeTo()) << "the upper bound is excluded";
    auto& rates = Make<WeaponFireRateRepository>();
    auto& magazines = Make<WeaponBulletsInHolderRepository>();
    auto& ranges = Make<WeaponRangeRepository>();
    auto& soft = Make<WeaponSoftCostRepository>();
    auto& hard = Make<WeaponHardCostRepository>();
    for (const auto& key : Development::WeaponKeys) {
        EXPECT_GT(rates.GetWeaponFireRate(key.Name), 0.0f) << key.Name;
        EXPECT_GT(magazines.GetWeaponBulletsInHolder(key.Name), 0) << key.Name;
        EXPECT_GT(ranges.GetWeaponRange(key.Name), 0) << key.Name;
        // A negative price means there is none, and it must be negative in both currencies or in
        // neither. Zero is a real price, as the next check shows, so the comparison is with less
        // than 0.
        EXPECT_EQ(soft.GetWeaponSoftCost(key.Name) < 0, hard.GetWeaponHardCost(key.Name) < 0)
            << key.Name << ": a bundle-only weapon has no coin price at all";
    }
    EXPECT_EQ(soft.GetWeaponSoftCost("Big Boy"), 0) << "the starting weapon";
    EXPECT_GT(Make<AbilityValueRepository>().DynamiteValue(), 0.0f);
    EXPECT_GT(Make<AbilityRepository>().ActivePerksLvlUp(), 0);
}

namespace {

// The menu scene as the game builds it.
class MenuTuningTest : public TuningFixture {
public:
    MenuTuningTest() : setup(std::make_unique<Development::GameSetup>(GetRuntime()))
    {
        // This flag is static and would carry over from an earlier test in the same process.
        Development::LoadingScreen::Showed = false;
    }

    void Load(const std::string& scene)
    {
        GetRuntime().LoadScene(scene);
        StepSeconds(0.5f);
    }

protected:
    // The setup was built on the runtime, so it has to go while the runtime still exists.
    void ReleaseBeforeRuntime() override { setup.reset(); }

private:
    std::unique_ptr<Development::GameSetup> setup;
};

// A set instance alone would not reveal a leftover duplicate, so the live ones are counted too.
// AbilityRepository is checked apart from the table of plain kinds, by its object's name.
void ExpectOneOfEachRepository(const Engine::Runtime& runtime)
{
    for (const RepositoryKind& kind : PlainRepositoryKinds()) {
        EXPECT_NE(kind.Instance(), nullptr) << kind.Name;
        EXPECT_EQ(kind.CountLive(runtime), 1u) << kind.Name;
    }
    EXPECT_NE(AbilityRepository::Instance(), nullptr);
    EXPECT_EQ(CountNamed(runtime, "AbilityRepository"), 1u);
}

} // namespace

TEST_F(MenuTuningTest, TheMenuHoldsEveryRepositoryAndFetchesTheRemoteValuesOnce)
{
    // The values are set before the scene loads, because loading the menu is what fetches them.
    ASSERT_TRUE(Remote().SetAll(R"({"Gun_WeaponDamage_05": 13, "Config_Zone_zoneDamage": 8,
                                   "Ability_Ability_ActivePerksLevelUp": 4})"));
    Load("MenuScene");
    EXPECT_EQ(Remote().FetchCount(), 1);
    ExpectOneOfEachRepository(GetRuntime());
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Typer"), 13);
    EXPECT_EQ(ZoneRepository::Instance()->ZoneDamage(), 8);
    // Unlike the two values above, this one does not read back as sent: 4 was set and 3 is
    // expected.
    EXPECT_EQ(AbilityRepository::Instance()->ActivePerksLvlUp(), 3);
    // The dynamite's damage follows the ability value, with halves going to the even neighbour:
    // 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Dynamite"),
              Development::Tuning::RoundHalfToEven(AbilityValueRepository::Instance()->DynamiteValue()));

    Load("DM_Farm");
    // The second visit to the menu must neither add repositories nor fetch again, and the 13 from
    // the first fetch has to survive it.
    Load("MenuScene");
    EXPECT_EQ(Remote().FetchCount(), 1) << "once per run";
    ExpectOneOfEachRepository(GetRuntime());
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Typer"), 13);
}
