// A remote number outside the range its key allows keeps the default, with a
// warning naming the key: no count below what fires, no divisor of 0, no
// damage near where integer arithmetic overflows.
#include "tests/game/tuning/TuningFixture.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/tuning/TunedRange.h"

#include "game/tuning/WeaponBulletsInHolderRepository.h"

#include <gtest/gtest.h>

#include <algorithm>

using Development::Tuning::TunedRange;
using Testing::TunedValue;
using Testing::TuningFixture;

namespace {

// The result points into the given vector and is valid only as long as that vector lives. It is
// null when no value has the key.
const TunedValue* Find(const std::vector<TunedValue>& values, const std::string& key)
{
    for (const TunedValue& value : values) {
        if (value.Key == key) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(TuningFixture, RemoteValuesOutsideTheirRangeKeepTheDefault)
{
    struct Case {
        const char* Repository;
        const char* Key;
        const char* Value;
    };
    // Each value is well-formed JSON, so only the range can refuse it. 2147483000 even fits a
    // 32-bit int, being 647 below the largest, and 1.5 is more than the whole for a share.
    const Case cases[] = {
        {"WeaponBulletsInHolderRepository", "Gun_WeaponBulletsInHolder_05", "-1"},
        {"WeaponBulletsInHolderRepository", "Gun_WeaponBulletsInHolder_13", "0"},
        {"WeaponDamageRepository", "Gun_WeaponDamage_01", "2147483000"},
        {"WeaponDamageRepository", "Gun_WeaponDamage_02", "-20"},
        {"WeaponProjectileSpeedRepository", "Gun_WeaponProjectileSpeed_03", "0"},
        {"WeaponReloadTimeRepository", "Gun_WeaponReloadTime_04", "-1.5"},
        {"ProjectileScaleRepository", "Projectile_ProjectileScale_02", "0"},
        {"ZoneRepository", "Config_Zone_zoneTickTime", "0"},
        {"ZoneRepository", "Config_Zone_numberOfZones", "0"},
        {"AdRepository", "Config_Ad_gamesForAd", "0"},
        {"RoomRepository", "Bots_Room_lowLevelsPercentage_01", "1.5"},
        {"PeriodicDamageRepository", "Gun_PeriodicDamage_damage_01", "2000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const auto& kinds = Testing::PlainRepositoryKinds();
        const auto kind =
            std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.Name == c.Repository; });
        ASSERT_NE(kind, kinds.end());
        Engine::Component& repository = Make(*kind);
        // Cleared after the repository is made, so that the count below covers this one fetch.
        GetLog().Clear();
        // The value goes in as text, so the warning can be searched for exactly the same
        // characters. The fourth reload key gives {"Gun_WeaponReloadTime_04": -1.5}.
        Fetch(Engine::Format(R"({{"{}": {}}})", c.Key, c.Value));
        // Kept in a local because the pointer from Find refers to its elements.
        const std::vector<TunedValue> values = kind->Values(repository);
        const TunedValue* value = Find(values, c.Key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Live, value->Default);
        ASSERT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
        EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, std::string("\"") + c.Key + "\" holds " + c.Value));
        // Some repositories come up in two cases, and a second one made while the first lives
        // would remove itself, so each case clears up its own.
        GetRuntime().Destroy(*repository.GetSceneObject());
        Step();
    }
}

TEST_F(TuningFixture, TheEndsOfARangeAreInIt)
{
    auto& bullets = Make<Development::Weapons::Repositories::WeaponBulletsInHolderRepository>();
    // 1 and 10000 are the two ends for magazine sizes. Both must be taken as they are, without a
    // warning.
    Fetch(R"({"Gun_WeaponBulletsInHolder_05": 1, "Gun_WeaponBulletsInHolder_06": 10000})");
    EXPECT_EQ(bullets.GetWeaponBulletsInHolder("Typer"), 1);
    EXPECT_EQ(bullets.GetWeaponBulletsInHolder("Quadzooka"), 10000);
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 0);
}

TEST_F(TuningFixture, EveryTunedNumberHasARangeThatHoldsItsDefault)
{
    for (const auto& kind : Testing::PlainRepositoryKinds()) {
        SCOPED_TRACE(kind.Name);
        Engine::Component& repository = Make(kind);
        for (const TunedValue& value : kind.Values(repository)) {
            // A flag has no range to look up, since both of its values are allowed.
            if (value.Kind == TunedValue::Type::Boolean) {
                continue;
            }
            const std::optional<TunedRange> range = TunedRange::Of(value.Key);
            // A new tuned number whose key was given no range fails here.
            ASSERT_TRUE(range) << value.Key;
            EXPECT_TRUE(range->Holds(value.Default)) << value.Key;
        }
    }
}
