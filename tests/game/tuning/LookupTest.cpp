#include "tests/game/tuning/RepositoryTypes.h"
#include "tests/game/tuning/TuningFixture.h"

#include "game/shell/WeaponNames.h"

#include <string>
#include <utility>
#include <vector>

using namespace Testing;
using Development::CharacterKeys;
using Development::CharacterName;
using Development::WeaponKeys;

namespace {

// The key prefixes as the game's remote configuration names them.
template <class T>
constexpr std::string_view Prefix = "";
template <>
constexpr std::string_view Prefix<WeaponDamageRepository> = "Gun_WeaponDamage_";
template <>
constexpr std::string_view Prefix<WeaponBulletsInHolderRepository> = "Gun_WeaponBulletsInHolder_";
template <>
constexpr std::string_view Prefix<WeaponFireRateRepository> = "Gun_WeaponFireRate_";
template <>
constexpr std::string_view Prefix<WeaponCriticalChanceRepository> = "Gun_WeaponCriticalChance_";
template <>
constexpr std::string_view Prefix<WeaponOpenLevelRepository> = "Gun_WeaponOpenLevel_";
template <>
constexpr std::string_view Prefix<WeaponHardCostRepository> = "Gun_WeaponHardCost_";
template <>
constexpr std::string_view Prefix<WeaponSoftCostRepository> = "Gun_WeaponSoftCost_";
template <>
constexpr std::string_view Prefix<WeaponProjectileSpeedRepository> = "Gun_WeaponProjectileSpeed_";
template <>
constexpr std::string_view Prefix<WeaponRangeRepository> = "Gun_WeaponRange_";
template <>
constexpr std::string_view Prefix<WeaponReloadTimeRepository> = "Gun_WeaponReloadTime_";
template <>
constexpr std::string_view Prefix<CharacterFireImmunityRepository> = "Character_CharacterFireImmunity_";
template <>
constexpr std::string_view Prefix<CharacterPoisonImmunityRepository> = "Character_CharacterPoisonImmunity_";
template <>
constexpr std::string_view Prefix<CharacterSoftCostRepository> = "Character_CharacterSoftCost_";
template <>
constexpr std::string_view Prefix<CharacterHardCostRepository> = "Character_CharacterHardCost_";
template <>
constexpr std::string_view Prefix<CharacterOpenLevelRepository> = "Character_CharacterOpenLevel_";

// A value no default holds, so that only the key set to it can produce it.
inline int Marker(int, size_t row)
{
    return 9000 + static_cast<int>(row);
}
inline float Marker(float, size_t row)
{
    return 900.5f + static_cast<float>(row);
}
inline bool Marker(bool baseline, size_t)
{
    return !baseline;
}

// Sets one key at a time and checks that exactly the row named by it changes:
// names[i] must read the key with suffixes[i].
template <class LookUp>
void ExpectEachNameReadsItsKey(TuningFixture& fixture, std::string_view prefix,
                               const std::vector<std::pair<std::string, std::string>>& namesAndSuffixes, LookUp lookUp)
{
    fixture.Fetch("{}");
    std::vector<decltype(lookUp(std::string()))> baseline;
    for (const auto& [name, suffix] : namesAndSuffixes) {
        baseline.push_back(lookUp(name));
    }
    for (size_t i = 0; i < namesAndSuffixes.size(); ++i) {
        const auto marker = Marker(baseline[i], i);
        fixture.Fetch(Engine::Format("{{\"{}{}\": {}}}", prefix, namesAndSuffixes[i].second, JsonText(marker)));
        for (size_t j = 0; j < namesAndSuffixes.size(); ++j) {
            EXPECT_EQ(lookUp(namesAndSuffixes[j].first), i == j ? marker : baseline[j])
                << namesAndSuffixes[j].first << " after setting " << prefix << namesAndSuffixes[i].second;
        }
    }
}

std::vector<std::pair<std::string, std::string>> WeaponRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& key : WeaponKeys) {
        rows.emplace_back(key.Name, key.Suffix);
    }
    return rows;
}

void ExpectUnknownName(const std::function<void()>& lookUp, const std::string& what)
{
    try {
        lookUp();
        ADD_FAILURE() << what << " was found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "") << what;
    }
}

template <class T>
class WeaponLookupTest : public TuningFixture {
};
TYPED_TEST_SUITE(WeaponLookupTest, WeaponStatisticTypes);

} // namespace

TYPED_TEST(WeaponLookupTest, EveryWeaponNameReadsTheKeyOfItsSuffix)
{
    auto& repository = this->template Make<TypeParam>();
    ExpectEachNameReadsItsKey(*this, Prefix<TypeParam>, WeaponRows(),
                              [&](const std::string& name) { return repository.ValueOf(name); });
}

TYPED_TEST(WeaponLookupTest, AWeaponIsLookedUpByItsName)
{
    auto& repository = this->template Make<TypeParam>();
    auto& weapon = this->GetRuntime().CreateObject("Weapon").template AddComponent<Development::Weapons::Weapon>();
    for (const auto& key : WeaponKeys) {
        weapon.Name = key.Name;
        EXPECT_EQ(repository.ValueOf(weapon), repository.ValueOf(key.Name)) << key.Name;
    }
}

TYPED_TEST(WeaponLookupTest, UnknownNamesFailWithoutAMessage)
{
    auto& repository = this->template Make<TypeParam>();
    for (const std::string name : {"BigBoy", "big boy", "Big Boy ", "", "TommyGun", "Whaler"}) {
        ExpectUnknownName([&] { repository.ValueOf(name); }, "\"" + name + "\"");
    }
}

TEST_F(TuningFixture, TheHammerHoldsOneBulletAndNothingElse)
{
    EXPECT_EQ(Make<WeaponBulletsInHolderRepository>().GetWeaponBulletsInHolder("Hummer"), 1);
    EXPECT_EQ(Make<WeaponDamageRepository>().GetWeaponDamage("Hummer"), 0);
    EXPECT_EQ(Make<WeaponFireRateRepository>().GetWeaponFireRate("Hummer"), 0.0f);
    EXPECT_EQ(Make<WeaponCriticalChanceRepository>().GetWeaponCriticalChance("Hummer"), 0);
    EXPECT_EQ(Make<WeaponOpenLevelRepository>().GetWeaponOpenLevel("Hummer"), 0);
    EXPECT_EQ(Make<WeaponHardCostRepository>().GetWeaponHardCost("Hummer"), 0);
    EXPECT_EQ(Make<WeaponSoftCostRepository>().GetWeaponSoftCost("Hummer"), 0);
    EXPECT_EQ(Make<WeaponProjectileSpeedRepository>().GetWeaponProjectileSpeed("Hummer"), 0);
    EXPECT_EQ(Make<WeaponRangeRepository>().GetWeaponRange("Hummer"), 0);
    EXPECT_EQ(Make<WeaponReloadTimeRepository>().GetWeaponReloadTime("Hummer"), 0.0f);
}

TEST_F(TuningFixture, TheDynamiteGetsTheDynamiteDefaultsWhichNoRefreshTouches)
{
    auto& bullets = Make<WeaponBulletsInHolderRepository>();
    auto& reload = Make<WeaponReloadTimeRepository>();
    bullets.DynamiteDefaultBulletsInHolder = 3;
    reload.DynamiteDefaultReloadTime = 0.75f;
    Fetch(R"({"Gun_WeaponBulletsInHolder_01": 40})");
    EXPECT_EQ(bullets.GetWeaponBulletsInHolder("Dynamite"), 3);
    EXPECT_EQ(reload.GetWeaponReloadTime("Dynamite"), 0.75f);
}

TEST_F(TuningFixture, StemsDifferFromNamesWhereTheWeaponTablesSaySo)
{
    auto& damage = Make<WeaponDamageRepository>();
    Fetch(R"({"Gun_WeaponDamage_05": 11, "Gun_WeaponDamage_06": 66, "Gun_WeaponDamage_07": 77})");
    EXPECT_EQ(damage.GetWeaponDamage("Typer"), 11);
    EXPECT_EQ(damage.TommyGunDamage(), 11);
    EXPECT_EQ(damage.GetWeaponDamage("Quadzooka"), damage.RocketLauncherDamage());
    EXPECT_EQ(damage.GetWeaponDamage("Siege"), damage.CrossbowDamage());
    EXPECT_EQ(damage.CrossbowDamageKey, "Gun_WeaponDamage_07");
}

TEST_F(TuningFixture, ProjectilesAreLookedUpByTheirOwnNumbering)
{
    auto& scales = Make<ProjectileScaleRepository>();
    const std::vector<std::pair<std::string, std::string>> rows{
        {"BigBoy", "01"}, {"Typer", "02"}, {"Wesson", "03"},   {"Quadzooka", "04"}, {"Siege", "05"},
        {"Tesla", "06"},  {"Coach", "07"}, {"Colorado", "08"}, {"Destroyer", "09"}, {"Pyromancer", "10"},
        {"Rang", "11"},   {"Rowdy", "12"}, {"Ruken", "13"},    {"Harpoon", "14"}};
    ExpectEachNameReadsItsKey(*this, "Projectile_ProjectileScale_", rows,
                              [&](const std::string& name) { return scales.GetProjectileScale(name); });
    EXPECT_EQ(scales.GetProjectileScale("Typer"), scales.TyperScale());
    EXPECT_EQ(scales.TyperKey, "Projectile_ProjectileScale_02");
    EXPECT_EQ(scales.BigBoyScaleKey, "Projectile_ProjectileScale_01");
}

TEST_F(TuningFixture, ProjectileScalesOfTheThrownObjectsAndUnknownNames)
{
    auto& scales = Make<ProjectileScaleRepository>();
    scales.DefaultDynamiteScale = 1.75f;
    EXPECT_EQ(scales.GetProjectileScale("Dynamite"), 1.75f);
    EXPECT_EQ(scales.GetProjectileScale("Hummer"), 0.0f);
    struct Projectile {
        std::string Name;
    };
    EXPECT_EQ(scales.GetProjectileScale(Projectile{"Rang"}), scales.RangScale());
    for (const std::string name : {"Big Boy", "Quadzooka ", "Crossbow", ""}) {
        ExpectUnknownName([&] { scales.GetProjectileScale(name); }, "\"" + name + "\"");
    }
}

namespace {

std::vector<std::pair<std::string, std::string>> CharacterRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& key : CharacterKeys) {
        rows.emplace_back(Engine::EnumToString(key.Name), key.Suffix);
    }
    return rows;
}

template <class T>
auto LookUpByEnumeration(const T& repository)
{
    return [&repository](const std::string& name) {
        return repository.ValueOf(*Engine::EnumFromString<CharacterName>(name));
    };
}

using CharacterStatisticTypes =
    ::testing::Types<CharacterFireImmunityRepository, CharacterPoisonImmunityRepository, CharacterSoftCostRepository,
                     CharacterHardCostRepository, CharacterOpenLevelRepository>;

template <class T>
class CharacterLookupTest : public TuningFixture {
};
TYPED_TEST_SUITE(CharacterLookupTest, CharacterStatisticTypes);

} // namespace

TYPED_TEST(CharacterLookupTest, EveryCharacterReadsTheKeyOfItsSuffix)
{
    auto& repository = this->template Make<TypeParam>();
    ExpectEachNameReadsItsKey(*this, Prefix<TypeParam>, CharacterRows(), LookUpByEnumeration(repository));
}

TYPED_TEST(CharacterLookupTest, TheNameTextGivesTheRowOfItsEnumerationValue)
{
    auto& repository = this->template Make<TypeParam>();
    this->Fetch(EveryKeyChanged(repository));
    for (const auto& key : CharacterKeys) {
        EXPECT_EQ(repository.ValueOf(Engine::EnumToString(key.Name)), repository.ValueOf(key.Name));
    }
}

TYPED_TEST(CharacterLookupTest, UnknownCharactersFailWithoutAMessage)
{
    auto& repository = this->template Make<TypeParam>();
    ExpectUnknownName([&] { repository.ValueOf(static_cast<CharacterName>(10)); }, "character 10");
    ExpectUnknownName([&] { repository.ValueOf(static_cast<CharacterName>(-1)); }, "character -1");
    for (const std::string name : {"Whaler", "rob", "Rob ", ""}) {
        ExpectUnknownName([&] { repository.ValueOf(name); }, "\"" + name + "\"");
    }
}

TEST_F(TuningFixture, TheCharacterLookUpsTakeTheArgumentsTheirTablesName)
{
    auto& fire = Make<CharacterFireImmunityRepository>();
    auto& soft = Make<CharacterSoftCostRepository>();
    auto& hard = Make<CharacterHardCostRepository>();
    auto& open = Make<CharacterOpenLevelRepository>();
    Fetch(R"({"Character_CharacterFireImmunity_10": true, "Character_CharacterSoftCost_02": 123,
              "Character_CharacterHardCost_10": 77, "Character_CharacterOpenLevel_10": 12})");
    auto& rob = GetRuntime().CreateObject("Rob").AddComponent<Development::Characters::Character>();
    rob.Name = CharacterName::Rob;
    EXPECT_TRUE(fire.GetCharacterFireImmunity(CharacterName::Rob));
    EXPECT_TRUE(fire.WhalerFireImmunity());
    EXPECT_EQ(soft.GetCharacterSoftCost(CharacterName::Mabel), 123) << "Mabel (value 0) has suffix 02";
    EXPECT_EQ(hard.GetCharacterHardCost("Rob"), 77);
    EXPECT_EQ(hard.GetCharacterHardCost(rob), hard.WhalerHardCost());
    EXPECT_EQ(open.GetCharacterOpenLevel(rob), 12);
    ExpectUnknownName([&] { hard.GetCharacterHardCost("Whaler"); }, "\"Whaler\"");
}
