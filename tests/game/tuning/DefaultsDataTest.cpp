#include "tests/game/tuning/RepositoryTypes.h"
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/SceneFiles.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataRoot.h"
#include "engine/data/JsonReader.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/GameComponents.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/SceneLoader.h"
#include "game/tuning/RepositoryDefaults.h"
#include "game/tuning/Rounding.h"

#include <filesystem>
#include <fstream>

using namespace Testing;

namespace {

template <class T>
class RepositoryDefaultsTest : public TuningFixture {
};
TYPED_TEST_SUITE(RepositoryDefaultsTest, PlainRepositoryTypes);

double AsNumber(const Engine::DataValue& value)
{
    return value.IsBool() ? (value.AsBool() ? 1.0 : 0.0) : value.AsNumber();
}

} // namespace

TYPED_TEST(RepositoryDefaultsTest, EveryDefaultComesFromTheRepositorysTuningFile)
{
    const Engine::DataValue file = Engine::ReadJsonFile(Development::Tuning::DefaultsPath(TypeParam::DefaultsFileName));
    auto& repository = this->template Make<TypeParam>(false);
    TypeParam::Settings([&](const char* name, std::string_view, auto defaultField, auto) {
        const Engine::DataValue* value = file.Find(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_FLOAT_EQ(static_cast<float>(repository.*defaultField), static_cast<float>(AsNumber(*value))) << name;
    });
}

namespace {

// A data folder of the test's own, holding one tuning file.
class TuningFileTest : public TuningFixture {
public:
    TuningFileTest() : original(Engine::DataRoot::Get())
    {
        std::filesystem::create_directories(folder.Path() / "tuning");
        Engine::DataRoot::Set(folder.Path());
    }
    ~TuningFileTest() override { Engine::DataRoot::Set(original); }

    void WriteZoneDefaults(const std::string& text)
    {
        std::ofstream(folder.Path() / "tuning" / "ZoneRepository.json") << text;
    }

private:
    Engine::TemporaryFolder folder;
    std::filesystem::path original;
};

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
    const std::string complete = R"("zoneShrinkDefaultSpeed": 1, "defaultNumberOfZones": 3,
        "defaultTimeForZoneStartsToShrink": 5, "defaultTimeForNextZoneGeneration": 5, "zoneDefaultTickTime": 1)";
    struct Case {
        std::string Text;
        std::string Mentions;
    };
    const Case cases[] = {
        {"{" + complete + "}", "\"zoneDefaultDamage\": no value"},
        {"{" + complete + R"(, "zoneDefaultDamage": 5, "zoneDamage": 5})", "\"zoneDamage\": no such field"},
        {"{" + complete + R"(, "zoneDefaultDamage": "five"})", "\"zoneDefaultDamage\""},
        {"{" + complete + ", ", "parse error"},
        {"[]", "expected an object"},
    };
    for (const Case& c : cases) {
        WriteZoneDefaults(c.Text);
        const std::string error = ErrorOf([] { Development::Match::Repositories::ZoneRepository repository; });
        EXPECT_NE(error.find("ZoneRepository.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Mentions), std::string::npos) << error;
    }
    std::filesystem::remove(Development::Tuning::DefaultsPath("ZoneRepository.json"));
    EXPECT_NE(ErrorOf([] { Development::Match::Repositories::ZoneRepository repository; }).find("cannot open"),
              std::string::npos);
}

TEST_F(TuningFixture, TheShippedBalanceHoldsTogether)
{
    auto& room = Make<RoomRepository>();
    EXPECT_FLOAT_EQ(room.LowLevelsEasyBotsPercentage() + room.LowLevelsEasy2BotsPercentage() +
                        room.LowLevelsMiddleBotsPercentage() + room.LowLevelsMiddle2BotsPercentage() +
                        room.LowLevelsHardBotsPercentage(),
                    1.0f);
    EXPECT_FLOAT_EQ(room.HighLevelsEasyBotsPercentage() + room.HighLevelsEasy2BotsPercentage() +
                        room.HighLevelsMiddleBotsPercentage() + room.HighLevelsMiddle2BotsPercentage() +
                        room.HighLevelsHardBotsPercentage(),
                    1.0f);
    auto& pickups = Make<PickupRepository>();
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
    MenuTuningTest() : scenes(GetRuntime(), Engine::DataRoot::Get() / "scenes")
    {
        Development::LoadingScreen::Showed = false;
        Development::RegisterGameComponents(GetRuntime().Registry());
        GetRuntime().Templates().LoadFolder(Engine::DataRoot::Get() / "templates");
        scenes.Install();
    }

    void Load(const std::string& scene)
    {
        GetRuntime().LoadScene(scene);
        StepSeconds(0.5f);
    }

private:
    Engine::SceneFiles scenes;
};

template <class T>
void ExpectOneLive(Engine::Runtime& runtime)
{
    EXPECT_NE(T::Instance(), nullptr) << T::DefaultsFileName;
    EXPECT_EQ(runtime.FindObjectsOfType<T>(true).size(), 1u) << T::DefaultsFileName;
}

void ExpectOneOfEachRepository(Engine::Runtime& runtime)
{
    ExpectOneLive<WeaponDamageRepository>(runtime);
    ExpectOneLive<WeaponBulletsInHolderRepository>(runtime);
    ExpectOneLive<WeaponFireRateRepository>(runtime);
    ExpectOneLive<WeaponCriticalChanceRepository>(runtime);
    ExpectOneLive<WeaponOpenLevelRepository>(runtime);
    ExpectOneLive<WeaponHardCostRepository>(runtime);
    ExpectOneLive<WeaponSoftCostRepository>(runtime);
    ExpectOneLive<WeaponProjectileSpeedRepository>(runtime);
    ExpectOneLive<WeaponRangeRepository>(runtime);
    ExpectOneLive<WeaponReloadTimeRepository>(runtime);
    ExpectOneLive<ProjectileScaleRepository>(runtime);
    ExpectOneLive<ExplosionRepository>(runtime);
    ExpectOneLive<PeriodicDamageRepository>(runtime);
    ExpectOneLive<CharacterFireImmunityRepository>(runtime);
    ExpectOneLive<CharacterPoisonImmunityRepository>(runtime);
    ExpectOneLive<CharacterSoftCostRepository>(runtime);
    ExpectOneLive<CharacterHardCostRepository>(runtime);
    ExpectOneLive<CharacterOpenLevelRepository>(runtime);
    ExpectOneLive<CharacterMovementSpeedRepository>(runtime);
    ExpectOneLive<PerkAvailableRepository>(runtime);
    ExpectOneLive<PerkValueRepository>(runtime);
    ExpectOneLive<AbilityRepository>(runtime);
    ExpectOneLive<AbilityCooldownRepository>(runtime);
    ExpectOneLive<AbilityRadiusRepository>(runtime);
    ExpectOneLive<AbilityScaleRepository>(runtime);
    ExpectOneLive<AbilityTimeRepository>(runtime);
    ExpectOneLive<AbilityValueRepository>(runtime);
    ExpectOneLive<RoomRepository>(runtime);
    ExpectOneLive<ZoneRepository>(runtime);
    ExpectOneLive<PickupRepository>(runtime);
    ExpectOneLive<BotParamsRepository>(runtime);
    ExpectOneLive<BotDifficultyRepository>(runtime);
    ExpectOneLive<AdRepository>(runtime);
    ExpectOneLive<RemoteSettingsRepository>(runtime);
}

} // namespace

TEST_F(MenuTuningTest, TheMenuHoldsEveryRepositoryAndFetchesTheRemoteValuesOnce)
{
    ASSERT_TRUE(Remote().SetAll(R"({"Gun_WeaponDamage_05": 13, "Config_Zone_zoneDamage": 8,
                                   "Ability_Ability_ActivePerksLevelUp": 4})"));
    Load("MenuScene");
    EXPECT_EQ(Remote().FetchCount(), 1);
    ExpectOneOfEachRepository(GetRuntime());
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Typer"), 13);
    EXPECT_EQ(ZoneRepository::Instance()->ZoneDamage(), 8);
    EXPECT_EQ(AbilityRepository::Instance()->ActivePerksLvlUp(), 3);
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Dynamite"),
              Development::Tuning::RoundHalfToEven(AbilityValueRepository::Instance()->DynamiteValue()));

    Load("DM_Farm");
    Load("MenuScene");
    EXPECT_EQ(Remote().FetchCount(), 1) << "once per run";
    ExpectOneOfEachRepository(GetRuntime());
    EXPECT_EQ(WeaponDamageRepository::Instance()->GetWeaponDamage("Typer"), 13);
}
