// The perks' own rules: stacking, the edge cases of their arithmetic, wrong
// targets, and the strengths they take from the repositories.
#include "tests/game/perks/PerkFixture.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/platform/TestServices.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/perks/AdditionalAmmoPerk.h"
#include "game/perks/IncreaseDamagePerk.h"
#include "game/perks/IncreaseMaxHealthPerk.h"
#include "game/perks/IncreaseProjectileRangePerk.h"
#include "game/perks/IncreaseSpeedPerk.h"
#include "game/perks/PerkManager.h"
#include "game/perks/ReduceReloadTimePerk.h"
#include "game/perks/RicochetPerk.h"
#include "game/perks/SideShotPerk.h"
#include "game/perks/ThroughWallsPerk.h"
#include "game/perks/repositories/PerkValueRepository.h"
#include "game/weapons/ProjectileWeapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Development::Characters::Character;
using Development::Perks::Perk;
using Development::Perks::PerkManager;
using Development::Weapons::ProjectileWeapon;

// Layer numbers are returned as double so that they can stand beside the other expected values in
// a case's Steps.
double Layer(const char* name)
{
    return Engine::LayerNames::Index(name);
}

class PerkRulesTest : public Testing::PerkFixture {
protected:
    // The test numbers below build on this weapon: 15 damage and a magazine of 6. Only the
    // projectiles per shot and the reload time vary between tests.
    Character& Player(int projectilesPerShot = 1, float reloadTime = 1.2f)
    {
        WeaponSpec spec;
        spec.Damage = 15;
        spec.Magazine = 6;
        spec.ProjectilesPerShot = projectilesPerShot;
        spec.ReloadTime = reloadTime;
        return ArmedPlayer(spec);
    }
};

// A perk chosen twice stacks; each removal undoes one choice, the last first.
TEST_F(PerkRulesTest, AChosenPerkStacksAndUnstacksInTurn)
{
    // Value does two jobs: it is the key looked up in AllValues, and its prefix tells the loop
    // which object the perk is removed from. A new case therefore needs a key that starts with
    // "Character" or "Weapon", or else belongs to the first projectile.
    struct Case {
        const char* Name;
        std::function<std::unique_ptr<Perk>()> Build;
        std::string Value;
        // Before, after one, after two choices.
        std::array<double, 3> Steps;
    };
    using namespace Development::Perks;
    const std::vector<Case> cases{
        {"damage 20 %",
         [] {
             auto p = std::make_unique<IncreaseDamagePerk>();
             // 20 % of 15 is 3, which gives 18. The second choice takes 20 % of 18, which is 3.6,
             // and 21.6 becomes 22: it builds on the raised damage, and the result is rounded, not
             // cut off.
             p->Percent = 20;
             return p;
         },
         "Weapon.BaseDamage",
         {15, 18, 22}},
        {"health 50",
         [] {
             auto p = std::make_unique<IncreaseMaxHealthPerk>();
             p->Health = 50;
             return p;
         },
         "Character.MaxHealth",
         {100, 150, 200}},
        {"reload 0.5 s",
         [] {
             auto p = std::make_unique<ReduceReloadTimePerk>();
             // The expected times are spelled out as the same two float subtractions, because the
             // comparison is exact and a rounded literal such as 0.2 could differ in the last bit.
             p->Time = 0.5f;
             return p;
         },
         "Weapon.ReloadTime",
         {1.2f, 1.2f - 0.5f, 1.2f - 0.5f - 0.5f}},
        {"speed at the cap",
         [] {
             auto p = std::make_unique<IncreaseSpeedPerk>();
             // From 6 the first choice would reach 7.5 but stops at 7, so it adds 1, and the
             // second adds 0. Removing the second must then leave 7, and removing the first must
             // return to 6.
             p->Speed = 1.5f;
             return p;
         },
         "Character.Speed",
         {6, 7, 7}},
        {"side shot", [] { return std::make_unique<SideShotPerk>(); }, "Weapon.SideShot", {0, 1, 1}},
        {"through walls",
         [] { return std::make_unique<ThroughWallsPerk>(); },
         "Projectile[0].Layer",
         {Layer("Projectile"), Layer("PlayerOnly"), Layer("PlayerOnly")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Character& player = Player();
        // The speed starts 1 below the cap of 7, which leaves the speed case room for part of its
        // 1.5.
        Mover(player).SetSpeed(6.0f);
        // The through-walls case reads a projectile and later removes the perk from the first
        // pooled one, so a volley is fired before anything is measured.
        FireVolley(WeaponOf(player));
        const std::unique_ptr<Perk> perk = c.Build();
        PerkManager& perks = Perks(player);
        // Narrowing to float and widening again gives the expected number the precision of a
        // float, so that it can be compared exactly with values such as 1.2f.
        EXPECT_EQ(AllValues(player).at(c.Value), static_cast<double>(static_cast<float>(c.Steps[0])));
        perks.ChoosePerk(*perk);
        EXPECT_EQ(AllValues(player).at(c.Value), static_cast<double>(static_cast<float>(c.Steps[1])));
        // The same perk object is chosen again, so it has to remember each application separately
        // instead of overwriting the first.
        perks.ChoosePerk(*perk);
        EXPECT_EQ(AllValues(player).at(c.Value), static_cast<double>(static_cast<float>(c.Steps[2])));
        // This removal goes straight to the one object that carries the value, not through the
        // manager. That object is the character, the weapon or the first pooled projectile.
        perk->Remove(*(c.Value.starts_with("Character") ? player.GetSceneObject()
                       : c.Value.starts_with("Weapon")  ? WeaponOf(player).GetSceneObject()
                                                        : Pooled(WeaponOf(player))[0]->GetSceneObject()));
        // For the switch-like perks this is the important check: side shot must still read 1,
        // because the first choice still holds.
        EXPECT_EQ(AllValues(player).at(c.Value), static_cast<double>(static_cast<float>(c.Steps[1])))
            << "one removal undoes the second choice only";
        // One application is already undone at this point, so the manager's removal must end
        // exactly at the starting value: 15 for the damage, not 3 points lower.
        perks.RemovePerks();
        EXPECT_EQ(AllValues(player).at(c.Value), static_cast<double>(static_cast<float>(c.Steps[0])));
        // The player is destroyed and a frame is run, so that the next case starts with a newly
        // armed player and no perks left over.
        GetRuntime().Destroy(*player.GetSceneObject());
        Step();
    }
}

// One player goes through all the blocks in turn, so each block starts from what the last one
// left. Two projectiles per shot bring out the multiplication in the ammo perk, and a reload of
// 0.3 s is shorter than the 0.5 s that the reload perk takes away.
TEST_F(PerkRulesTest, ArithmeticAtTheEdges)
{
    Character& player = Player(2, 0.3f);
    ProjectileWeapon& weapon = WeaponOf(player);
    PerkManager& perks = Perks(player);

    // Three quarters of the health stay three quarters: 112.5 to the even 112.
    player.SetHealth(75);
    Development::Perks::IncreaseMaxHealthPerk health;
    health.Health = 50;
    perks.ChoosePerk(health);
    EXPECT_EQ(player.GetMaxHealth(), 150);
    EXPECT_EQ(player.GetHealth(), 112);
    // Hurt since, the health is scaled back with the maximum: 90 of 150 is 60 of 100.
    player.SetHealth(90);
    health.Remove(*player.GetSceneObject());
    EXPECT_EQ(player.GetMaxHealth(), 100);
    EXPECT_EQ(player.GetHealth(), 60);

    // A reload cannot go below 0, and comes back whole.
    Development::Perks::ReduceReloadTimePerk reload;
    reload.Time = 0.5f;
    reload.Apply(*weapon.GetSceneObject());
    EXPECT_EQ(weapon.ReloadTime(), 0.0f);
    // The perk gives back the 0.3 s it really took. Adding its nominal 0.5 s to 0 would leave the
    // weapon slower than it began.
    reload.Remove(*weapon.GetSceneObject());
    EXPECT_EQ(weapon.ReloadTime(), 0.3f);

    // Two bullets per projectile of a two-projectile shot.
    Development::Perks::AdditionalAmmoPerk ammo;
    ammo.Amount = 2;
    ammo.Apply(*weapon.GetSceneObject());
    // The magazine grows by 2 bullets times 2 projectiles, from 6 to 10, and the loaded bullets
    // rise with it.
    EXPECT_EQ(weapon.MaxBulletsInHolder, 10);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 10);

    // Damage up and back: 18, then 15 again (the points added are taken back).
    Development::Perks::IncreaseDamagePerk damage;
    damage.Percent = 20;
    damage.Apply(*weapon.GetSceneObject());
    EXPECT_EQ(weapon.BaseDamage(), 18);
    // Working out 20 % afresh from 18 would take 3.6 and miss 15, so the removal has to use the 3
    // points recorded when the perk was applied.
    damage.Remove(*weapon.GetSceneObject());
    EXPECT_EQ(weapon.BaseDamage(), 15);

    // At the walking cap the perk adds nothing, and so takes nothing back.
    Mover(player).SetSpeed(Mover(player).GetMaxSpeed());
    Development::Perks::IncreaseSpeedPerk speed;
    speed.Speed = 1.0f;
    speed.Apply(*player.GetSceneObject());
    EXPECT_EQ(Mover(player).GetSpeed(), 7.0f);
    // Taking off the nominal 1.0 here would leave 6.
    speed.Remove(*player.GetSceneObject());
    EXPECT_EQ(Mover(player).GetSpeed(), 7.0f);
}

// What another change did between the perk and its removal stays.
TEST_F(PerkRulesTest, RemovalKeepsWhatElseChangedMeanwhile)
{
    Character& player = Player();
    ProjectileWeapon& weapon = WeaponOf(player);
    Development::Perks::IncreaseProjectileRangePerk range;
    range.Range = 3.0f;
    // The range goes from 12 to 15, is doubled to 30, and loses 3 again to end at 27. Putting back
    // a remembered range would give 12 and lose the doubling.
    range.Apply(*weapon.GetSceneObject());
    weapon.SetRange(weapon.Range() * 2.0f);
    range.Remove(*weapon.GetSceneObject());
    EXPECT_FLOAT_EQ(weapon.Range(), 27.0f);
    // Never applied to this target: nothing to undo.
    range.Remove(*weapon.GetSceneObject());
    // The single application was already undone, so a second removal must not take another 3 and
    // arrive at 24.
    EXPECT_FLOAT_EQ(weapon.Range(), 27.0f);
}

// Weapon, projectile and character perks are each tried with both Apply and Remove, on a bare
// object or on one that belongs to another kind of perk.
TEST_F(PerkRulesTest, APerkRefusesAnObjectOfTheWrongKindBeforeChangingAnything)
{
    Character& player = Player();
    Engine::SceneObject& bare = GetRuntime().CreateObject("Bare");
    Development::Perks::IncreaseDamagePerk weaponPerk;
    Development::Perks::IncreaseSpeedPerk characterPerk;
    Development::Perks::RicochetPerk projectilePerk;
    struct Case {
        std::function<void()> Call;
        const char* Message;
    };
    const std::vector<Case> cases{
        {[&] { weaponPerk.Apply(bare); }, "You're trying to apply the weapon's perk to the non-weapon game object."},
        {[&] { weaponPerk.Remove(*player.GetSceneObject()); },
         "You're trying to remove the weapon's perk on the non-weapon game object."},
        {[&] { projectilePerk.Apply(*WeaponOf(player).GetSceneObject()); },
         "You're trying to apply the projectile's perk to the non-projectile game object."},
        {[&] { projectilePerk.Remove(bare); },
         "You're trying to remove the projectile's perk on the non-projectile game object."},
        {[&] { characterPerk.Apply(*WeaponOf(player).GetSceneObject()); },
         "You're trying to apply the character's perk to the non-character game object."},
        {[&] { characterPerk.Remove(bare); },
         "You're trying to remove the character's perk on the non-character game object."},
    };
    // The snapshot is taken before the first call and compared once after the last, so a refusal
    // that came too late would show as a changed value.
    const Testing::PerkValues before = AllValues(player);
    for (const Case& c : cases) {
        try {
            c.Call();
            // ADD_FAILURE records the miss and lets the loop go on to the later cases. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << c.Message << " was not raised";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    EXPECT_EQ(Differences(AllValues(player), before), std::vector<std::string>{});
}

// Strengths come from the value repository when the perk is made; whole-number
// strengths are truncated.
TEST_F(PerkRulesTest, StrengthsAreReadWhenThePerkIsMade)
{
    StartPerkTuning();
    Platform().RemoteConfig().SetAll(R"({"Perk_PerkValue_01": 37.9, "Perk_PerkValue_02": 0.75})");
    // The fetch has to come before the perks are built, since they read their strengths on
    // construction.
    Platform().RemoteConfig().Fetch();
    Development::Perks::IncreaseMaxHealthPerk health;
    Development::Perks::IncreaseSpeedPerk speed;
    // Rounding would give 38 for 37.9; the health perk holds an int and drops the fraction, while
    // the speed perk keeps 0.75 as a float.
    EXPECT_EQ(health.Health, 37);
    EXPECT_EQ(speed.Speed, 0.75f);
    EXPECT_TRUE(health.IsAvailable);
    Platform().RemoteConfig().SetAll(R"({"Perk_PerkValue_01": 60})");
    Platform().RemoteConfig().Fetch();
    EXPECT_EQ(health.Health, 37) << "a made perk keeps its strength";
}

// A remote strength of the wrong kind, or outside what a perk can take, leaves
// the shipped default, and the log says which key.
TEST_F(PerkRulesTest, ABadRemoteStrengthKeepsTheDefaultWithAWarning)
{
    StartPerkTuning();
    const auto& values = *Development::Perks::Repositories::PerkValueRepository::Instance();
    // The defaults are read from the repository instead of being written here, so retuning the
    // shipped numbers does not break this test.
    const float health = values.IncreaseMaxHealthDefaultValue;
    const float damage = values.IncreaseDamageValueDefaultValue;
    const float range = values.IncreaseProjectileRangeDefaultValue;
    // Clearing the log after the start makes sure that the warnings found below come from this
    // fetch.
    GetLog().Clear();
    // The three bad values differ in kind: text in place of a number, a negative number and one
    // far too large.
    Platform().RemoteConfig().SetAll(
        R"({"Perk_PerkValue_01": "a lot", "Perk_PerkValue_05": -20, "Perk_PerkValue_06": 1e12})");
    Platform().RemoteConfig().Fetch();
    EXPECT_EQ(values.IncreaseMaxHealthValue(), health);
    EXPECT_EQ(values.IncreaseDamageValue(), damage);
    EXPECT_EQ(values.IncreaseProjectileRangeValue(), range);
    for (const char* key : {"Perk_PerkValue_01", "Perk_PerkValue_05", "Perk_PerkValue_06"}) {
        EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, key)) << key;
    }
    Development::Perks::IncreaseDamagePerk perk;
    // A perk built after the bad fetch gets the default too, cut to a whole number like other int
    // strengths.
    EXPECT_EQ(perk.Percent, static_cast<int>(damage));
}

} // namespace
