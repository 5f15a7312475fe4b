/*
 * Checks that every name given to a look-up reaches the remote key meant for it. The central
 * helper fetches one changed key at a time and reads all names after each fetch, so a name tied to
 * the wrong key shows up. Weapon and character tables drive parameterised tests, and projectiles
 * use a list written out here because they have their own numbering. The remaining tests cover
 * special names, names that must be refused, and look-ups by object or enum value.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/Format.h"
#include "game/shell/WeaponNames.h"
#include "game/tuning/CharacterFireImmunityRepository.h"
#include "game/tuning/CharacterHardCostRepository.h"
#include "game/tuning/CharacterOpenLevelRepository.h"
#include "game/tuning/CharacterSoftCostRepository.h"
#include "game/tuning/ProjectileScaleRepository.h"
#include "game/tuning/WeaponBulletsInHolderRepository.h"
#include "game/tuning/WeaponCriticalChanceRepository.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponFireRateRepository.h"
#include "game/tuning/WeaponHardCostRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/tuning/WeaponProjectileSpeedRepository.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/tuning/WeaponReloadTimeRepository.h"
#include "game/tuning/WeaponSoftCostRepository.h"

#include <string>
#include <utility>
#include <vector>

using namespace Testing;
using namespace Development::Weapons::Repositories;
using namespace Development::Characters::Repositories;
using Development::CharacterKeys;
using Development::CharacterName;
using Development::WeaponKeys;

namespace {

// A value no default holds, so that only the key set to it can produce it.
double Marker(TunedValue::Type type, double baseline, size_t row)
{
    switch (type) {
    case TunedValue::Type::Integer:
        // The row is added so that each row gets its own number, for example 9005 for row 5.
        return 9000.0 + static_cast<double>(row);
    case TunedValue::Type::Float:
        // Halves are exact in binary, so the value survives storage as a float and can be compared
        // with ==. Row 1 gives 901.5.
        return 900.5 + static_cast<double>(row);
    case TunedValue::Type::Boolean:
        // A flag has no unusual value to offer, so its marker is the opposite of the baseline.
        return baseline == 0 ? 1 : 0;
    }
    return baseline;
}

// Sets one key at a time and checks that exactly the row named by it changes:
// names[i] must read the key with suffixes[i].
void ExpectEachNameReadsItsKey(TuningFixture& fixture, TunedValue::Type type, std::string_view prefix,
                               const std::vector<std::pair<std::string, std::string>>& namesAndSuffixes,
                               const std::function<double(const std::string&)>& lookUp)
{
    // An empty fetch puts every value at its default, which is what the baseline must hold.
    fixture.Fetch("{}");
    std::vector<double> baseline;
    for (const auto& [name, suffix] : namesAndSuffixes) {
        baseline.push_back(lookUp(name));
    }
    for (size_t i = 0; i < namesAndSuffixes.size(); ++i) {
        const double marker = Marker(type, baseline[i], i);
        // Each fetch carries a single key, so the one set in the pass before falls back to its
        // default and baseline[j] is right again for it. For prefix Projectile_ProjectileScale_,
        // suffix 02 and row 1, the key Projectile_ProjectileScale_02 is set to 901.5. Doubled
        // braces stand for literal ones in the format text.
        fixture.Fetch(Engine::Format("{{\"{}{}\": {}}}", prefix, namesAndSuffixes[i].second, JsonText(type, marker)));
        for (size_t j = 0; j < namesAndSuffixes.size(); ++j) {
            // Every name is read after every change. A name tied to a wrong key fails when its own
            // key is set, since it stays at the baseline, and two names sharing a key fail because
            // both move.
            EXPECT_EQ(lookUp(namesAndSuffixes[j].first), i == j ? marker : baseline[j])
                << namesAndSuffixes[j].first << " after setting " << prefix << namesAndSuffixes[i].second;
        }
    }
}

// Takes the pairs from WeaponKeys, so a weapon added to that table is tested without a change
// here.
std::vector<std::pair<std::string, std::string>> WeaponRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& key : WeaponKeys) {
        rows.emplace_back(key.Name, key.Suffix);
    }
    return rows;
}

// Passes only for an out_of_range with an empty message. Any other exception leaves this helper
// and fails the test.
void ExpectUnknownName(const std::function<void()>& lookUp, const std::string& what)
{
    try {
        lookUp();
        ADD_FAILURE() << what << " was found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "") << what;
    }
}

using WeaponLookupTest = KindTest<LookupKind>;
INSTANTIATE_TEST_SUITE_P(WeaponStatistics, WeaponLookupTest, ::testing::ValuesIn(WeaponStatisticKinds()),
                         KindName<LookupKind>);

using CharacterLookupTest = KindTest<LookupKind>;
// Both aliases name the same class. The test macros build the suite name from the alias as
// written, which keeps weapon and character kinds apart.
INSTANTIATE_TEST_SUITE_P(CharacterStatistics, CharacterLookupTest, ::testing::ValuesIn(CharacterStatisticKinds()),
                         KindName<LookupKind>);

// The first value stands for the whole repository, so this needs a repository that has at least
// one value and holds a single type.
TunedValue::Type TypeOfValues(const LookupKind& kind, const Engine::Component& repository)
{
    return kind.Repository.Values(repository).front().Kind;
}

} // namespace

TEST_P(WeaponLookupTest, EveryWeaponNameReadsTheKeyOfItsSuffix)
{
    const LookupKind& kind = GetParam();
    Engine::Component& repository = Make(kind.Repository);
    ExpectEachNameReadsItsKey(*this, TypeOfValues(kind, repository), kind.KeyPrefix, WeaponRows(),
                              [&](const std::string& name) { return kind.ByName(repository, name); });
}

TEST_P(WeaponLookupTest, UnknownNamesFailWithoutAMessage)
{
    const LookupKind& kind = GetParam();
    Engine::Component& repository = Make(kind.Repository);
    // Near misses show that names match exactly, including case and spaces. TommyGun is the stem
    // in the accessor TommyGunDamage, but the weapon's name is Typer, so the stem must not be
    // found.
    for (const std::string name : {"BigBoy", "big boy", "Big Boy ", "", "TommyGun", "Whaler"}) {
        ExpectUnknownName([&] { kind.ByName(repository, name); }, "\"" + name + "\"");
    }
}

TEST_F(TuningFixture, AWeaponIsLookedUpByItsName)
{
    auto& damage = Make<WeaponDamageRepository>();
    auto& ranges = Make<WeaponRangeRepository>();
    // The values differ, so a mix-up of damage and range would show. Siege has the suffix 07 in
    // both tables.
    Fetch(R"({"Gun_WeaponDamage_07": 51, "Gun_WeaponRange_07": 17})");
    auto& weapon = GetRuntime().CreateObject("Weapon").AddComponent<Development::Weapons::Weapon>();
    weapon.Name = "Siege";
    EXPECT_EQ(damage.GetWeaponDamage(weapon), 51);
    EXPECT_EQ(ranges.GetWeaponRange(weapon), 17);
}

// Hummer is a known name to all these look-ups, so they give 0 for it where an unknown name would
// throw.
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
    // The test sets these fields itself, so the result shows that the look-up reads them and that
    // the fetch below does not put the shipped numbers back.
    bullets.DynamiteDefaultBulletsInHolder = 3;
    reload.DynamiteDefaultReloadTime = 0.75f;
    Fetch(R"({"Gun_WeaponBulletsInHolder_01": 40})");
    EXPECT_EQ(bullets.GetWeaponBulletsInHolder("Dynamite"), 3);
    EXPECT_EQ(reload.GetWeaponReloadTime("Dynamite"), 0.75f);
}

TEST_F(TuningFixture, StemsDifferFromNamesWhereTheWeaponTablesSaySo)
{
    auto& damage = Make<WeaponDamageRepository>();
    // Three different numbers, so that two neighbouring weapons swapped in the table cannot pass
    // unnoticed.
    Fetch(R"({"Gun_WeaponDamage_05": 11, "Gun_WeaponDamage_06": 66, "Gun_WeaponDamage_07": 77})");
    EXPECT_EQ(damage.GetWeaponDamage("Typer"), 11);
    EXPECT_EQ(damage.TommyGunDamage(), 11);
    EXPECT_EQ(damage.GetWeaponDamage("Quadzooka"), damage.RocketLauncherDamage());
    EXPECT_EQ(damage.GetWeaponDamage("Siege"), damage.CrossbowDamage());
    // The key constants are named by stem too: the one for Siege carries Crossbow.
    EXPECT_EQ(damage.CrossbowDamageKey, "Gun_WeaponDamage_07");
}

TEST_F(TuningFixture, ProjectilesAreLookedUpByTheirOwnNumbering)
{
    auto& scales = Make<ProjectileScaleRepository>();
    // These names and suffixes are not those of the weapons. The weapon look-up wants "Big Boy"
    // and refuses "BigBoy", while here it is the other way round, and Typer is 02 here but 05
    // among the weapons.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"BigBoy", "01"}, {"Typer", "02"}, {"Wesson", "03"},   {"Quadzooka", "04"}, {"Siege", "05"},
        {"Tesla", "06"},  {"Coach", "07"}, {"Colorado", "08"}, {"Destroyer", "09"}, {"Pyromancer", "10"},
        {"Rang", "11"},   {"Rowdy", "12"}, {"Ruken", "13"},    {"Harpoon", "14"}};
    ExpectEachNameReadsItsKey(*this, TunedValue::Type::Float, "Projectile_ProjectileScale_", rows,
                              [&](const std::string& name) { return scales.GetProjectileScale(name); });
    EXPECT_EQ(scales.GetProjectileScale("Typer"), scales.TyperScale());
    EXPECT_EQ(scales.TyperKey, "Projectile_ProjectileScale_02");
    EXPECT_EQ(scales.BigBoyScaleKey, "Projectile_ProjectileScale_01");
}

TEST_F(TuningFixture, ProjectileScalesOfTheThrownObjectsAndUnknownNames)
{
    auto& scales = Make<ProjectileScaleRepository>();
    // 1.75 is exact as a float, so the plain equality below holds.
    scales.DefaultDynamiteScale = 1.75f;
    EXPECT_EQ(scales.GetProjectileScale("Dynamite"), 1.75f);
    EXPECT_EQ(scales.GetProjectileScale("Hummer"), 0.0f);
    // A local type with nothing but a Name shows that the look-up asks no more of its argument
    // than that.
    struct Projectile {
        std::string Name;
    };
    EXPECT_EQ(scales.GetProjectileScale(Projectile{"Rang"}), scales.RangScale());
    for (const std::string name : {"Big Boy", "Quadzooka ", "Crossbow", ""}) {
        ExpectUnknownName([&] { scales.GetProjectileScale(name); }, "\"" + name + "\"");
    }
}

namespace {

// The table holds enum values, while the shared helper works with text, so each name is converted
// first.
std::vector<std::pair<std::string, std::string>> CharacterRows()
{
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& key : CharacterKeys) {
        rows.emplace_back(Engine::EnumToString(key.Name), key.Suffix);
    }
    return rows;
}

} // namespace

TEST_P(CharacterLookupTest, EveryCharacterReadsTheKeyOfItsSuffix)
{
    const LookupKind& kind = GetParam();
    Engine::Component& repository = Make(kind.Repository);
    ExpectEachNameReadsItsKey(*this, TypeOfValues(kind, repository), kind.KeyPrefix, CharacterRows(),
                              [&](const std::string& name) { return kind.ByName(repository, name); });
}

TEST_F(TuningFixture, UnknownCharactersFailWithoutAMessage)
{
    auto& fire = Make<CharacterFireImmunityRepository>();
    auto& hard = Make<CharacterHardCostRepository>();
    auto& open = Make<CharacterOpenLevelRepository>();
    // A cast can hand the look-up a number that no character has, here 10 and -1, and it must
    // refuse that instead of reading past its table.
    ExpectUnknownName([&] { fire.GetCharacterFireImmunity(static_cast<CharacterName>(10)); }, "character 10");
    ExpectUnknownName([&] { fire.GetCharacterFireImmunity(static_cast<CharacterName>(-1)); }, "character -1");
    // Whaler is the stem in accessors such as WhalerHardCost, but the character is called Rob, so
    // the stem is refused as a name.
    for (const std::string name : {"Whaler", "rob", "Rob ", ""}) {
        ExpectUnknownName([&] { hard.GetCharacterHardCost(name); }, "\"" + name + "\"");
        ExpectUnknownName([&] { open.GetCharacterOpenLevel(name); }, "\"" + name + "\"");
    }
}

TEST_F(TuningFixture, TheCharacterLookUpsTakeTheArgumentsTheirTablesName)
{
    auto& fire = Make<CharacterFireImmunityRepository>();
    auto& soft = Make<CharacterSoftCostRepository>();
    auto& hard = Make<CharacterHardCostRepository>();
    auto& open = Make<CharacterOpenLevelRepository>();
    // Rob's suffix is 10 in all three of his tables. His values are read below both by name and
    // through the Whaler accessors.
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
    // Text and enum value are two ways to the same row, so they must agree for every character and
    // not just for Rob.
    for (const auto& key : CharacterKeys) {
        EXPECT_EQ(hard.GetCharacterHardCost(Engine::EnumToString(key.Name)), hard.ValueOf(key.Name));
        EXPECT_EQ(open.GetCharacterOpenLevel(Engine::EnumToString(key.Name)), open.ValueOf(key.Name));
    }
}
