/*
 * Pins down the rules particular to single repositories: rounding, offsets, rejected values,
 * lookups by name or enumeration value, and what happens for an entry that does not exist. A
 * typical case makes the repositories on the fixture, fetches a small JSON object and compares the
 * getters with the fetched numbers or with the class's own defaults. Some results cross from one
 * repository to another, as with Dynamite, whose damage and explosion radius come from the ability
 * repositories. Each fetch replaces the previous configuration as a whole, so a key left out goes
 * back to its default.
 */
#include "tests/game/tuning/TuningFixture.h"

#include "game/abilities/repositories/AbilityCooldownRepository.h"
#include "game/abilities/repositories/AbilityRadiusRepository.h"
#include "game/abilities/repositories/AbilityRepository.h"
#include "game/abilities/repositories/AbilityScaleRepository.h"
#include "game/abilities/repositories/AbilityTimeRepository.h"
#include "game/abilities/repositories/AbilityValueRepository.h"
#include "game/bots/repositories/BotParamsRepository.h"
#include "game/perks/repositories/PerkAvailableRepository.h"
#include "game/perks/repositories/PerkValueRepository.h"
#include "game/services/repositories/AdRepository.h"
#include "game/shell/EventManager.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/tuning/WeaponOpenLevelRepository.h"
#include "game/weapons/repositories/ExplosionRepository.h"
#include "game/weapons/repositories/PeriodicDamageRepository.h"

#include <limits>

using namespace Testing;
using namespace Development::Weapons::Repositories;
using namespace Development::Abilities::Repositories;
using namespace Development::Perks::Repositories;
using Development::AbilityName;
using Development::BotDifficulty;
using Development::CoinType;
using Development::PerkName;
using Development::Bots::Repositories::BotParamsRepository;
using Development::Services::Repositories::AdRepository;

TEST_F(TuningFixture, DynamiteDamageIsTheAbilityValueRoundedHalvesToEven)
{
    struct Case {
        double AbilityValue;
        int Damage;
    };
    // The halves show the rounding: 2.5 goes down to 2 and 3.5 up to 4, each to the even
    // neighbour, while 40.4 and 40.6 go to the nearest number.
    const Case cases[] = {{2.5, 2},
                          {3.5, 4},
                          {40.0, 40},
                          {40.4, 40},
                          {40.6, 41},
                          {0.5, 0},
                          {1.5, 2},
                          // Outside the range of a damage: the default value stays.
                          {-2.5, 40},
                          {1e20, 40},
                          {-1e20, 40}};
    auto& damage = Make<WeaponDamageRepository>();
    // Only has to exist: the damage repository finds it by itself when asked for Dynamite.
    Make<AbilityValueRepository>();
    for (const Case& c : cases) {
        Remote().Set(AbilityValueRepository::DynamiteValueKey, c.AbilityValue);
        Remote().Fetch();
        // After 1.5 has given 2, the next case expects 40, so a rejected value falls back to the
        // default and not to the last good damage.
        EXPECT_EQ(damage.GetWeaponDamage("Dynamite"), c.Damage) << c.AbilityValue;
    }
}

TEST_F(TuningFixture, DynamiteDamageWithoutTheAbilityRepositoryIsZeroWithAWarning)
{
    auto& damage = Make<WeaponDamageRepository>();
    // Zero and not the default of 40, which is kept for an ability value that exists but is out of
    // range.
    EXPECT_EQ(damage.GetWeaponDamage("Dynamite"), 0);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, "AbilityValueRepository"));
}

TEST_F(TuningFixture, TheAbilityLevelHoldsTheConfiguredValueMinusOne)
{
    auto& ability = Make<AbilityRepository>(false);
    // The offset is not applied early either: the level reads 0 here, not -1.
    EXPECT_EQ(ability.ActivePerksLvlUp(), 0) << "nothing before the first frame";
    Step();
    EXPECT_EQ(ability.ActivePerksLvlUp(), ability.DefaultActivePerksLvlUp - 1);
    // 6 is configured, so 5 is held.
    Fetch(R"({"Ability_Ability_ActivePerksLevelUp": 6})");
    EXPECT_EQ(ability.ActivePerksLvlUp(), 5);
    Fetch(R"({"Ability_Ability_ActivePerksLevelUp": "six"})");
    EXPECT_EQ(ability.ActivePerksLvlUp(), 5) << "a wrong type keeps the level in force";
    // The smallest int has no room for the minus 1, so the result has to stay at that limit.
    Fetch(R"({"Ability_Ability_ActivePerksLevelUp": -2147483648})");
    EXPECT_EQ(ability.ActivePerksLvlUp(), std::numeric_limits<int>::min()) << "no wrap-around";
    Fetch("{}");
    EXPECT_EQ(ability.ActivePerksLvlUp(), ability.DefaultActivePerksLvlUp - 1);
}

TEST_F(TuningFixture, AbilityGettersNameWhatTheyDoNotHold)
{
    auto& cooldowns = Make<AbilityCooldownRepository>();
    auto& radii = Make<AbilityRadiusRepository>();
    auto& scales = Make<AbilityScaleRepository>();
    auto& times = Make<AbilityTimeRepository>();
    auto& values = Make<AbilityValueRepository>();
    EXPECT_EQ(cooldowns.GetCooldown(AbilityName::Speedster), cooldowns.SpeedsterCooldown());
    EXPECT_EQ(radii.GetRadius(AbilityName::Dynamite), radii.DynamiteRadius());
    EXPECT_EQ(scales.GetScale(AbilityName::ShotBoost), scales.ShotBoostScale());
    // Dynamite is a known ability without a time, which gives 0 and no exception, unlike the
    // unknown value 7 below.
    EXPECT_EQ(times.GetTime(AbilityName::Dynamite), 0.0f);
    EXPECT_EQ(values.GetValue(AbilityName::Dynamite), values.DynamiteValue());
    struct Case {
        std::function<void()> LookUp;
        const char* Message;
    };
    // A known ability appears in the message by its name, a value outside the enumeration by its
    // number. The lambdas hold references to the repositories above and run within this test.
    const Case cases[] = {
        {[&] { radii.GetRadius(AbilityName::ShotBoost); }, "No radius for ShotBoost ability!"},
        {[&] { radii.GetRadius(AbilityName::Speedster); }, "No radius for Speedster ability!"},
        {[&] { scales.GetScale(AbilityName::Dynamite); }, "No scale for Dynamite ability!"},
        {[&] { times.GetTime(static_cast<AbilityName>(7)); }, "No time for 7 ability!"},
        {[&] { cooldowns.GetCooldown(static_cast<AbilityName>(3)); }, "No cooldown for 3 ability!"},
        {[&] { values.GetValue(static_cast<AbilityName>(-1)); }, "No value for -1 ability!"},
    };
    for (const Case& c : cases) {
        // Caught by hand because the exact text is compared as well as the type. An exception of
        // another type leaves the loop and fails the test.
        try {
            c.LookUp();
            ADD_FAILURE() << c.Message << " was not raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

TEST_F(TuningFixture, PerksAreLookedUpByTheirTuningName)
{
    auto& available = Make<PerkAvailableRepository>();
    auto& values = Make<PerkValueRepository>();
    Fetch(R"({"Perk_PerkAvailable_03": true, "Perk_PerkAvailable_05": false, "Perk_PerkValue_04": 3,
              "Perk_PerkValue_07": 0.25})");
    // Stands for any object with a PerkName member; a type local to this test can only be accepted
    // by a template. The member hides the enumeration's short name inside the struct, hence the
    // qualified type.
    struct Perk {
        Development::PerkName PerkName;
    };
    EXPECT_TRUE(available.GetPerkAvailable(PerkName::ThroughWalls));
    EXPECT_FALSE(available.GetPerkAvailable(Perk{PerkName::IncreaseDamage}));
    // A whole number in the JSON is accepted for a float value.
    EXPECT_EQ(values.GetPerkValue(PerkName::AdditionalAmmo), 3.0f);
    EXPECT_EQ(values.GetPerkValue(Perk{PerkName::ReduceReloadTime}), 0.25f);
    EXPECT_EQ(values.GetPerkValue(PerkName::IncreaseMaxHealth), values.IncreaseMaxHealthValue());
    // ThroughWalls has an availability but no value, so only this lookup of the two fails.
    EXPECT_THROW(values.GetPerkValue(PerkName::ThroughWalls), std::out_of_range);
    EXPECT_THROW(available.GetPerkAvailable(static_cast<PerkName>(7)), std::out_of_range);
}

TEST_F(TuningFixture, ExplosionsByWeapon)
{
    auto& explosions = Make<ExplosionRepository>();
    auto& radii = Make<AbilityRadiusRepository>();
    Fetch(R"({"Gun_Explosion_radius_01": 4.5, "Gun_Explosion_damage_02": 0.25, "Ability_AbilityRadius_radius_02": 6})");
    EXPECT_EQ(explosions.GetExplosion("Destroyer").Radius, 4.5f);
    // Only the radius of this weapon was fetched, so its damage share still has the default.
    EXPECT_EQ(explosions.GetExplosion("Destroyer").DamagePercentage, explosions.DestroyerDamage());
    EXPECT_EQ(explosions.GetExplosion("Quadzooka").DamagePercentage, 0.25f);
    // Dynamite's radius is the one held by AbilityRadiusRepository, set by the ability key above,
    // and its damage share is 1, the whole damage.
    EXPECT_EQ(explosions.GetExplosion("Dynamite").Radius, 6.0f);
    EXPECT_EQ(explosions.GetExplosion("Dynamite").DamagePercentage, 1.0f);
    EXPECT_EQ(radii.DynamiteRadius(), 6.0f);
    EXPECT_THROW(explosions.GetExplosion("Big Boy"), std::out_of_range);
}

TEST_F(TuningFixture, PeriodicDamageByWeaponAndNoDelayOfZero)
{
    auto& zones = Make<PeriodicDamageRepository>();
    Fetch(R"({"Gun_PeriodicDamage_damage_01": 9, "Gun_PeriodicDamage_duration_02": 4.5})");
    EXPECT_EQ(zones.GetPeriodicDamage("Colorado").Damage, 9);
    // A key that was not fetched leaves its field alone even when another field of the same weapon
    // changes.
    EXPECT_EQ(zones.GetPeriodicDamage("Colorado").Delay, zones.ColoradoPuddleDelay());
    EXPECT_EQ(zones.GetPeriodicDamage("Pyromancer").Duration, 4.5f);
    EXPECT_THROW(zones.GetPeriodicDamage("Tesla"), std::out_of_range);

    // Leaves only the warnings of the next fetch, one for the zero and one for the negative delay.
    GetLog().Clear();
    Fetch(R"({"Gun_PeriodicDamage_delay_01": 0, "Gun_PeriodicDamage_delay_02": -1})");
    EXPECT_EQ(zones.ColoradoPuddleDelay(), zones.ColoradoDefaultPuddleDelay);
    EXPECT_EQ(zones.PyromancerFireDelay(), zones.PyromancerFireDefaultDelay);
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 2);
}

TEST_F(TuningFixture, BotSensesByDifficulty)
{
    auto& bots = Make<BotParamsRepository>();
    // The number in a key is not the enumeration value: key 05 belongs to Hard, while the value 5
    // below is no difficulty at all.
    Fetch(R"({"Bots_BotParams_reactionRadius_04": 8.5, "Bots_BotParams_reactionDelay_05": 0.05})");
    EXPECT_EQ(bots.GetEnemySearchRadius(BotDifficulty::Middle2), 8.5f);
    EXPECT_EQ(bots.GetEnemySearchRadius(BotDifficulty::Easy), bots.EasyBotReactionRadius());
    EXPECT_EQ(bots.GetAttackDelay(BotDifficulty::Hard), 0.05f);
    EXPECT_EQ(bots.GetAttackDelay(BotDifficulty::Easy2), bots.Easy2BotReactionDelay());
    // Values outside the enumeration give 0 here, where the perk lookups throw.
    EXPECT_EQ(bots.GetEnemySearchRadius(static_cast<BotDifficulty>(5)), 0.0f);
    EXPECT_EQ(bots.GetAttackDelay(static_cast<BotDifficulty>(-1)), 0.0f);
}

TEST_F(TuningFixture, AdvertisementDelaysFollowTheSlotCycle)
{
    auto& ads = Make<AdRepository>();
    Fetch(R"({"Config_Ad_softCoinAd1DelayTime": 10, "Config_Ad_softCoinAd2DelayTime": 20,
              "Config_Ad_softCoinAd3DelayTime": 30, "Config_Ad_hardCoinAd3DelayTime": 300,
              "Config_Ad_hardCoinsAdsReward": 4})");
    struct Case {
        CoinType Coin;
        int Slot;
        long Seconds;
    };
    // Slots 1 to 3 have their own delays; the other slots tried, 0 and 7, get that of slot 3.
    const Case cases[] = {{CoinType::Soft, 1, 10}, {CoinType::Soft, 2, 20}, {CoinType::Soft, 3, 30},
                          {CoinType::Soft, 0, 30}, {CoinType::Soft, 7, 30}, {CoinType::Hard, 3, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(ads.GetAdsDuration(c.Coin, c.Slot).count(), c.Seconds) << c.Slot;
    }
    EXPECT_EQ(ads.GetAdsDuration(CoinType::Soft).count(), 10) << "slot 1 when none is stored";
    // Without a slot argument the slot is read from the store at the call, so storing 2 changes
    // the answer from 10 to 20 with no new fetch.
    Platform().Store().SetInt(AdRepository::SoftCoinsForAdsKey, 2);
    EXPECT_EQ(ads.GetAdsDuration(CoinType::Soft).count(), 20);
    EXPECT_EQ(ads.GetCoinsReward(CoinType::Hard), 4);
    EXPECT_EQ(ads.GetCoinsReward(CoinType::Soft), ads.SoftCoinsAdsReward());
    EXPECT_THROW(ads.GetCoinsReward(CoinType::Quest), std::out_of_range);
    EXPECT_THROW(ads.GetAdsDuration(CoinType::Quest), std::out_of_range);
    // Naming a slot does not help: Quest has no delays with or without one.
    EXPECT_THROW(ads.GetAdsDuration(CoinType::Quest, 1), std::out_of_range);
}

TEST_F(TuningFixture, TheOpenLevelRefreshTellsTheWeaponsToReadAgain)
{
    int raised = 0;
    // Added before the repository is made, so that an announcement during its first frame would be
    // counted.
    const Engine::ListenerToken token =
        Development::Events::EventManager::OnWeaponOpenLevelGet.Add([&raised] { ++raised; });
    auto& levels = Make<WeaponOpenLevelRepository>();
    EXPECT_EQ(raised, 0) << "the defaults alone announce nothing";
    Fetch(R"({"Gun_WeaponOpenLevel_12": 9})");
    EXPECT_EQ(raised, 1);
    // Key 12 is the one for "Rang".
    EXPECT_EQ(levels.GetWeaponOpenLevel("Rang"), 9);
    // The event outlives the test and the listener refers to the local counter, so it has to be
    // removed before the test returns.
    Development::Events::EventManager::OnWeaponOpenLevelGet.Remove(token);
}
