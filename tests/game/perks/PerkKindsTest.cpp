// Every perk kind on a real player, weapon and pool: what applying changes,
// and that removing gives every value back bit for bit, on a projectile that
// was in flight when the perk came and on one the pool made afterwards.
#include "tests/game/perks/PerkFixture.h"

#include "engine/core/LayerNames.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/perks/AdditionalAmmoPerk.h"
#include "game/perks/AdditionalProjectilePerk.h"
#include "game/perks/BackShotPerk.h"
#include "game/perks/IncreaseCritChancePerk.h"
#include "game/perks/IncreaseDamagePerk.h"
#include "game/perks/IncreaseMaxHealthPerk.h"
#include "game/perks/IncreaseProjectileRangePerk.h"
#include "game/perks/IncreaseProjectileSizePerk.h"
#include "game/perks/IncreaseProjectileSpeedPerk.h"
#include "game/perks/IncreaseSpeedPerk.h"
#include "game/perks/OneByOne.h"
#include "game/perks/PerkManager.h"
#include "game/perks/ReduceReloadTimePerk.h"
#include "game/perks/RicochetPerk.h"
#include "game/perks/SideShotPerk.h"
#include "game/perks/SpinningSwordPerk.h"
#include "game/perks/ThroughEnemiesPerk.h"
#include "game/perks/ThroughWallsPerk.h"
#include "game/weapons/ProjectileWeapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Development::Characters::Character;
using Development::Perks::Perk;
using Development::Weapons::ProjectileWeapon;
using Testing::PerkValues;

// The concrete type is needed while the callback sets its fields; the return then converts the
// pointer to the base type. A kind without a strength passes nothing, and the empty function tests
// as false.
template <class Kind>
std::unique_ptr<Perk> Make(const std::function<void(Kind&)>& strength = {})
{
    auto perk = std::make_unique<Kind>();
    if (strength) {
        strength(*perk);
    }
    return perk;
}

// Build is a factory and not a finished perk, so the case list can be copied and each round of the
// test gets a perk of its own.
struct KindCase {
    const char* Name;
    std::function<std::unique_ptr<Perk>()> Build;
    // The values it changes and what they become; projectile values are the
    // first pooled projectile's.
    PerkValues Changes;
};

// Looked up by name, so the expectation doesn't depend on the layer's number.
double PlayerOnly()
{
    return Engine::LayerNames::Index("PlayerOnly");
}

std::vector<KindCase> KindCases()
{
    using namespace Development::Perks;
    return {
        {"IncreaseSpeed",
         [] { return Make<IncreaseSpeedPerk>([](auto& p) { p.Speed = 1.5f; }); },
         {{"Character.Speed", 6.5}}},
        {"IncreaseMaxHealth",
         [] { return Make<IncreaseMaxHealthPerk>([](auto& p) { p.Health = 50; }); },
         {{"Character.MaxHealth", 150}, {"Character.Health", 112}}},
        {"SpinningSword",
         [] {
             // Only the number of swords is compared; damage, distance and rotation speed are not
             // among the perk values.
             return Make<SpinningSwordPerk>([](auto& p) {
                 p.Damage = 7;
                 p.Distance = 1.5f;
                 p.RotationSpeed = 5.0f;
             });
         },
         {{"Character.Swords", 1}}},
        {"IncreaseDamage",
         [] { return Make<IncreaseDamagePerk>([](auto& p) { p.Percent = 20; }); },
         {{"Weapon.BaseDamage", 18}}},
        {"IncreaseProjectileRange",
         [] { return Make<IncreaseProjectileRangePerk>([](auto& p) { p.Range = 3.0f; }); },
         {{"Weapon.Range", 15}}},
        {"ReduceReloadTime",
         [] { return Make<ReduceReloadTimePerk>([](auto& p) { p.Time = 0.5f; }); },
         {{"Weapon.ReloadTime", 0}}},
        {"AdditionalAmmo",
         [] { return Make<AdditionalAmmoPerk>([](auto& p) { p.Amount = 2; }); },
         {{"Weapon.Magazine", 10}, {"Weapon.Bullets", 8}}},
        {"AdditionalProjectile",
         [] { return Make<AdditionalProjectilePerk>([](auto& p) { p.Amount = 2; }); },
         {{"Weapon.ProjectileCount", 4}}},
        {"IncreaseCritChance",
         [] { return Make<IncreaseCritChancePerk>([](auto& p) { p.Chance = 0.25f; }); },
         {{"Weapon.CritChance", 0.25}}},
        {"IncreaseProjectileSpeed",
         [] { return Make<IncreaseProjectileSpeedPerk>([](auto& p) { p.Speed = 6.0f; }); },
         {{"Weapon.Force", 30}, {"Weapon.CurrentForce", 30}}},
        {"OneByOne", [] { return Make<OneByOne>(); }, {{"Weapon.Shots", 2}}},
        {"SideShot", [] { return Make<SideShotPerk>(); }, {{"Weapon.SideShot", 1}}},
        {"BackShot", [] { return Make<BackShotPerk>(); }, {{"Weapon.BackShot", 1}}},
        {"ThroughWalls", [] { return Make<ThroughWallsPerk>(); }, {{"Projectile[0].Layer", PlayerOnly()}}},
        {"IncreaseProjectileSize",
         [] { return Make<IncreaseProjectileSizePerk>([](auto& p) { p.Percentage = 50.0f; }); },
         {{"Projectile[0].Size.x", 1.5}, {"Projectile[0].Size.y", 1.5}, {"Projectile[0].Size.z", 1.5}}},
        {"Ricochet", [] { return Make<RicochetPerk>(); }, {{"Projectile[0].Ricochet", 1}, {"Projectile[0].Bouncy", 1}}},
        {"ThroughEnemies", [] { return Make<ThroughEnemiesPerk>(); }, {{"Projectile[0].ThroughEnemies", 1}}},
    };
}

class PerkKindsTest : public Testing::PerkFixture {
protected:
    // The player at 75 of 100 health, walking at 5, with a weapon of base
    // damage 15, range 12, a 0.3 s reload and 2 projectiles a shot (fired
    // once, so one of them is in flight and the magazine holds 4).
    Character& Player()
    {
        WeaponSpec spec;
        spec.Damage = 15;
        spec.Range = 12.0f;
        spec.Force = 24.0f;
        // Shorter than the 0.5 s that the ReduceReloadTime case takes off, so that case reaches
        // the lower limit of 0.
        spec.ReloadTime = 0.3f;
        spec.ProjectilesPerShot = 2;
        spec.LaneAngle = 10.0f;
        Character& player = ArmedPlayer(spec);
        // Health below the maximum shows whether a perk that raises the maximum scales the current
        // health too.
        player.SetHealth(75);
        Mover(player).SetSpeed(5.0f);
        // Fired last, so the pool already holds projectiles in flight when a test applies its
        // perk.
        FireVolley(WeaponOf(player));
        return player;
    }
};

TEST_F(PerkKindsTest, EachKindChangesItsValuesAndItsRemovalGivesEveryValueBack)
{
    // Every round builds its own player and destroys it at the end, so no kind starts from what
    // the one before left behind.
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.Name);
        Character& player = Player();
        ProjectileWeapon& weapon = WeaponOf(player);
        // The keys Projectile[0] and Projectile[1] used below rely on exactly these two
        // projectiles.
        ASSERT_EQ(CountFlying(weapon), 2);
        const PerkValues before = AllValues(player);
        // The manager records the perk's address, so the perk has to live until RemovePerks has
        // run.
        const std::unique_ptr<Perk> perk = c.Build();

        Perks(player).ChoosePerk(*perk);
        // Starting from the full snapshot means that a value missing from Changes must stay as it
        // was, component counts included.
        PerkValues expected = before;
        for (const auto& [name, value] : c.Changes) {
            expected[name] = value;
            if (name.starts_with("Projectile[0].")) {
                // Both projectiles must change alike. The prefix "Projectile[0]." is 14 characters
                // long, so "Projectile[0].Layer" also sets "Projectile[1].Layer".
                expected["Projectile[1]." + name.substr(14)] = value;
            }
        }
        EXPECT_EQ(Differences(AllValues(player), expected), std::vector<std::string>{}) << "applied";

        // Both first projectiles are still out; the third is a clone made now.
        weapon.SpawnProjectile(player.GetTransform().Forward());
        const auto pooled = Pooled(weapon);
        ASSERT_EQ(pooled.size(), 3u);
        // The third projectile is held against the first, which got the perk in flight, so both
        // ways of receiving it must end in the same values.
        EXPECT_EQ(Differences(ProjectileValues(*pooled[2]), ProjectileValues(*pooled[0])), std::vector<std::string>{})
            << "a projectile made after the perk carries it";

        Perks(player).RemovePerks();
        ASSERT_EQ(CountFlying(weapon), 3) << "all three were removed from in flight";
        PerkValues restored = before;
        // The third projectile has no earlier reading because it was made under the perk. It must
        // end up like the first one was before, so only the names are taken from this loop and the
        // numbers come from the first snapshot.
        for (const auto& [name, value] : ProjectileValues(*pooled[0])) {
            restored["Projectile[2]." + name] = before.at("Projectile[0]." + name);
        }
        // Gives deferred destruction a step to finish before components are counted. The values
        // hold no positions, so projectiles flying on meanwhile make no difference.
        Step();
        EXPECT_EQ(Differences(AllValues(player), restored), std::vector<std::string>{}) << "removed";
        EXPECT_TRUE(Perks(player).SelectedPerks().empty());
        // The step after Destroy lets the player go before the next round spawns another at the
        // same place.
        GetRuntime().Destroy(*player.GetSceneObject());
        Step();
    }
}

} // namespace
