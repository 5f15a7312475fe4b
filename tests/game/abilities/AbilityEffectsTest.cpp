// What each ability does to the player, its weapon and its projectiles, and
// that all of it ends with the ability (or the player's death).
#include "tests/game/abilities/AbilityFixture.h"

#include "engine/core/Runtime.h"
#include "game/abilities/AbilityEffect.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/DynamitePerk.h"
#include "game/abilities/HealPerk.h"
#include "game/abilities/ShieldPerk.h"
#include "game/abilities/ShotBoostPerk.h"
#include "game/abilities/SpeedsterPerk.h"
#include "game/abilities/StunPerk.h"
#include "game/characters/Character.h"
#include "game/characters/Healing.h"
#include "game/characters/PlayerController.h"
#include "game/characters/Shield.h"
#include "game/characters/ShootController.h"
#include "game/characters/Stun.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/Boomerang.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/Rang.h"

#include <gtest/gtest.h>

namespace {

using Development::Abilities::CharacterActivePerk;
using Development::Characters::Character;
using Development::Weapons::ProjectileWeapon;

class AbilityEffectsTest : public Testing::AbilityFixture {
protected:
    static Engine::SceneObject* Trail(const Character& player, const Development::Abilities::SpeedsterPerk& ability)
    {
        return Development::Abilities::AbilityEffect::Find(*player.GetSceneObject(), ability.vfxTemplate.Get());
    }
    static Engine::SceneObject* Glow(const Development::Weapons::Projectile& projectile,
                                     const Development::Abilities::ShotBoostPerk& ability)
    {
        return Development::Abilities::AbilityEffect::Find(*projectile.GetSceneObject(), ability.vfxTemplate.Get());
    }
    void Kill(Character& character)
    {
        Testing::FixedDamage lethal(100000);
        character.TakeDamage(lethal);
        Step();
    }
};

// Speed times 1.4 and its trail while it lasts; the end gives the speed back.
// At the walking cap it added less, and takes back only that.
TEST_F(AbilityEffectsTest, SpeedsterRunsFasterWithATrailAndGivesTheSpeedBack)
{
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    auto& ability = static_cast<Development::Abilities::SpeedsterPerk&>(MakeAbility("SpeedsterPerk"));
    CharacterActivePerk& holder = Choose(player, ability);
    const float duration = ability.GetDuration();
    for (const float start : {4.0f, 6.0f}) {
        SCOPED_TRACE(start);
        Mover(player).SetSpeed(start);
        holder.ActivatePerk();
        EXPECT_EQ(Mover(player).GetSpeed(), std::min(start * ability.GetSpeedMultiplier(), 7.0f));
        ASSERT_NE(Trail(player, ability), nullptr);
        EXPECT_TRUE(Trail(player, ability)->IsActiveSelf());
        StepSeconds(duration + 0.05f);
        EXPECT_FALSE(holder.IsActive);
        EXPECT_EQ(Mover(player).GetSpeed(), start);
        EXPECT_FALSE(Trail(player, ability)->IsActiveSelf());
        StepSeconds(ability.GetCooldown());
    }
}

// Dying while it runs ends it at once; after the respawn it is ready.
TEST_F(AbilityEffectsTest, ADeathEndsTheAbilityAndTheRespawnFindsItReady)
{
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    auto& ability = static_cast<Development::Abilities::SpeedsterPerk&>(MakeAbility("SpeedsterPerk"));
    CharacterActivePerk& holder = Choose(player, ability);
    Mover(player).SetSpeed(5.0f);
    holder.ActivatePerk();
    Step(10);
    Kill(player);
    EXPECT_TRUE(player.IsDead);
    EXPECT_EQ(Mover(player).GetSpeed(), 5.0f);
    EXPECT_FALSE(Trail(player, ability)->IsActiveSelf());
    player.Respawn({0, 0, 0});
    Step();
    EXPECT_TRUE(holder.CanActivate());
    EXPECT_EQ(holder.SelectedActivePerk.Get(), &ability) << "the chosen ability stays";
}

// Whatever lasting ability runs at a death ends with it: no shield, heal or
// boost is carried into the respawn, and the ability is ready again.
TEST_F(AbilityEffectsTest, ADeathEndsEveryLastingAbilityAndNothingComesBackWithTheRespawn)
{
    StartPerkTuning();
    struct Case {
        const char* Ability;
        bool (*StillOn)(Character& player);
    };
    const Case cases[] = {
        {"ShieldPerk",
         [](Character& player) {
             const auto* shield = player.GetComponent<Development::Characters::Shield>();
             return shield != nullptr && (shield->IsActive || shield->GetShieldVfx()->IsActiveSelf());
         }},
        {"HealPerk",
         [](Character& player) {
             const auto* healing = player.GetComponent<Development::Characters::Healing>();
             return healing != nullptr && healing->IsHealing();
         }},
        {"ShotBoostPerk", [](Character& player) { return WeaponOf(player).GetDamageMultiplier() != 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ability);
        Character& player = ArmedPlayer(WeaponSpec{});
        CharacterActivePerk& holder = Choose(player, MakeAbility(c.Ability));
        holder.ActivatePerk();
        Step(10);
        ASSERT_TRUE(c.StillOn(player)) << "working before the death";
        player.SetShieldState(false); // as a blow the shield does not stop would
        Kill(player);
        EXPECT_FALSE(c.StillOn(player));
        player.Respawn({0, 0, 0});
        Step(10);
        EXPECT_FALSE(c.StillOn(player));
        EXPECT_FALSE(player.GetShieldState());
        EXPECT_TRUE(holder.CanActivate());
        GetRuntime().Destroy(*player.GetSceneObject());
        Step();
    }
}

// Bigger, stronger, glowing projectiles while it lasts, also those the pool
// makes meanwhile; the end gives every size back exactly and the factor 1.
TEST_F(AbilityEffectsTest, ShotBoostEnlargesEveryPooledProjectileAndEndsExactly)
{
    StartPerkTuning();
    WeaponSpec spec;
    spec.ProjectilesPerShot = 2;
    spec.Magazine = 20;
    Character& player = ArmedPlayer(spec);
    ProjectileWeapon& weapon = WeaponOf(player);
    FireVolley(weapon);
    auto& ability = static_cast<Development::Abilities::ShotBoostPerk&>(MakeAbility("ShotBoostPerk"));
    CharacterActivePerk& holder = Choose(player, ability);
    const auto before = Pooled(weapon);
    ASSERT_EQ(before.size(), 2u);
    const Engine::Vector3 size = before[0]->GetProjectileSize();

    holder.ActivatePerk();
    EXPECT_EQ(weapon.GetDamageMultiplier(), ability.GetDamageMultiplier());
    StepSeconds(0.2f);
    FireVolley(weapon);
    const auto during = Pooled(weapon);
    ASSERT_EQ(during.size(), 4u) << "two more made while the boost runs";
    for (const auto* projectile : during) {
        EXPECT_EQ(projectile->GetProjectileSize(), size * ability.GetScaleMultiplier());
        ASSERT_NE(Glow(*projectile, ability), nullptr);
        EXPECT_TRUE(Glow(*projectile, ability)->IsActiveSelf());
    }

    StepSeconds(ability.GetDuration());
    EXPECT_FALSE(holder.IsActive);
    EXPECT_EQ(weapon.GetDamageMultiplier(), 1.0f);
    for (const auto* projectile : Pooled(weapon)) {
        EXPECT_EQ(projectile->GetProjectileSize(), size);
        EXPECT_FALSE(Glow(*projectile, ability)->IsActiveSelf());
    }
}

// A boomerang caught while the boost runs is boosted in hand; once the boost
// ends the one in hand is its own size at once, and one still out is caught
// at its own size.
TEST_F(AbilityEffectsTest, ABoomerangCaughtDuringTheBoostKeepsTheBoostedSizeUntilTheEnd)
{
    StartPerkTuning();
    WeaponSpec spec;
    spec.Name = "Rang";
    spec.Boomerang = true;
    spec.Magazine = 2;
    spec.Range = 4.0f;
    spec.Force = 20.0f;
    Character& player = ArmedPlayer(spec);
    auto& rang = static_cast<Development::Weapons::Rang&>(WeaponOf(player));
    Step(3);
    ASSERT_EQ(rang.Boomerangs().size(), 2u);
    auto& ability = static_cast<Development::Abilities::ShotBoostPerk&>(MakeAbility("ShotBoostPerk"));
    CharacterActivePerk& holder = Choose(player, ability);
    Development::Weapons::Boomerang& first = *rang.Boomerangs()[0];
    Development::Weapons::Boomerang& second = *rang.Boomerangs()[1];
    const float own = first.GetTransform().GetLossyScale().x;
    const float boosted = own * ability.GetScaleMultiplier();

    holder.ActivatePerk();
    EXPECT_FLOAT_EQ(second.GetTransform().GetLossyScale().x, boosted) << "in hand it grows at once";
    FireVolley(rang);
    ASSERT_TRUE(first.IsFlying());
    StepSeconds(1.0f);
    ASSERT_FALSE(first.IsFlying()) << "caught again";
    EXPECT_FLOAT_EQ(first.GetTransform().GetLossyScale().x, boosted);

    FireVolley(rang);
    StepSeconds(ability.GetDuration() - 1.0f);
    EXPECT_FALSE(holder.IsActive);
    for (Development::Weapons::Boomerang* boomerang : {&first, &second}) {
        StepSeconds(1.0f);
        ASSERT_FALSE(boomerang->IsFlying());
        EXPECT_FLOAT_EQ(boomerang->GetTransform().GetLossyScale().x, own);
    }
}

// The dynamite is in hand for half a second, thrown as far as the weapon
// reaches, and then the weapon is back, reloading from the start if it was.
TEST_F(AbilityEffectsTest, DynamiteIsThrownAndTheWeaponComesBackReloadingAgain)
{
    StartTuning();
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    ProjectileWeapon& main = WeaponOf(player);
    main.SetReloadTime(3.0f);
    main.SetCurrentBulletsInHolder(0);
    StepSeconds(1.0f);
    ASSERT_TRUE(main.IsReloading());
    CharacterActivePerk& holder = Choose(player, MakeAbility("DynamitePerk"));
    holder.ActivatePerk();
    EXPECT_FALSE(holder.IsActive);
    const auto* dynamite = dynamic_cast<ProjectileWeapon*>(Shooting(player).CurrentWeapon.Get());
    ASSERT_NE(dynamite, nullptr);
    EXPECT_EQ(dynamite->Name, Development::WeaponNames::Dynamite);
    EXPECT_EQ(dynamite->Range(), main.Range());
    StepSeconds(0.2f);
    EXPECT_EQ(CountFlying(*dynamite), 1) << "thrown";
    StepSeconds(0.35f);
    EXPECT_EQ(Shooting(player).CurrentWeapon.Get(), &main);
    EXPECT_TRUE(main.IsReloading());
    EXPECT_GT(main.CurrentReloadTime, main.ReloadTime() - 0.1f) << "the reload starts again";
}

// Killed with the dynamite in hand, the player comes back with its weapon.
TEST_F(AbilityEffectsTest, DyingMidThrowGivesTheWeaponBack)
{
    StartTuning();
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    ProjectileWeapon& main = WeaponOf(player);
    CharacterActivePerk& holder = Choose(player, MakeAbility("DynamitePerk"));
    holder.ActivatePerk();
    Step(3);
    ASSERT_NE(Shooting(player).CurrentWeapon.Get(), &main);
    Kill(player);
    player.Respawn({0, 0, 0});
    Step();
    EXPECT_EQ(Shooting(player).CurrentWeapon.Get(), &main);
    EXPECT_TRUE(holder.CanActivate());
    holder.ActivatePerk();
    EXPECT_NE(Shooting(player).CurrentWeapon.Get(), &main) << "the next throw works";
}

// Every living enemy within reach walks slowly for the stun's time; one
// further away is untouched; the player is never its own victim.
TEST_F(AbilityEffectsTest, StunSlowsTheEnemiesWithinReachForItsTime)
{
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    auto& ability = static_cast<Development::Abilities::StunPerk&>(MakeAbility("StunPerk"));
    Character& near = ArmedBot(WeaponSpec{}, {ability.stunDistance - 1.0f, 0, 0});
    Character& far = ArmedBot(WeaponSpec{}, {ability.stunDistance + 2.0f, 0, 0});
    CharacterActivePerk& holder = Choose(player, ability);
    holder.ActivatePerk();
    EXPECT_FALSE(holder.IsActive) << "instant";
    Step(2);
    ASSERT_NE(near.GetComponent<Development::Characters::Stun>(), nullptr);
    EXPECT_TRUE(near.GetComponent<Development::Characters::Stun>()->IsStunned());
    EXPECT_EQ(Mover(near).GetSpeed(), Development::Characters::Stun::StunnedSpeed);
    const auto* farStun = far.GetComponent<Development::Characters::Stun>();
    EXPECT_TRUE(farStun == nullptr || !farStun->IsStunned());
    EXPECT_FALSE(player.GetComponent<Development::Characters::Stun>()->IsStunned());
    StepSeconds(ability.stunDuration + 0.1f);
    EXPECT_FALSE(near.GetComponent<Development::Characters::Stun>()->IsStunned());
    EXPECT_EQ(Shooting(player).CurrentWeapon.Get(), &WeaponOf(player)) << "the hammer is put away";
}

// healTotal in healTimes steps over the duration, never above the maximum.
TEST_F(AbilityEffectsTest, HealGivesItsTotalOverItsDurationUpToTheMaximum)
{
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    auto& ability = static_cast<Development::Abilities::HealPerk&>(MakeAbility("HealPerk"));
    CharacterActivePerk& holder = Choose(player, ability);
    for (const int wound : {ability.healTotal + 10, ability.healTotal / 2}) {
        SCOPED_TRACE(wound);
        Testing::FixedDamage hit(wound);
        player.TakeDamage(hit);
        const int before = player.GetHealth();
        holder.ActivatePerk();
        StepSeconds(ability.GetDuration() / 2.0f);
        EXPECT_GT(player.GetHealth(), before) << "healing as it goes";
        EXPECT_LT(player.GetHealth(), std::min(before + ability.healTotal, player.GetMaxHealth()));
        StepSeconds(ability.GetDuration() / 2.0f + 0.1f);
        EXPECT_FALSE(holder.IsActive);
        EXPECT_EQ(player.GetHealth(), std::min(before + ability.healTotal, player.GetMaxHealth()));
        StepSeconds(ability.GetCooldown());
    }
}

// Duration 5, blinking for the last 2 every 0.25 s: steady for 3 s, then
// hidden, shown, ... until the end; no hit gets through in the 5 s, the first
// one after does.
TEST_F(AbilityEffectsTest, ShieldIgnoresEveryHitAndBlinksBeforeItGoes)
{
    StartPerkTuning();
    Character& player = ArmedPlayer(WeaponSpec{});
    auto& ability = static_cast<Development::Abilities::ShieldPerk&>(MakeAbility("ShieldPerk"));
    ability.Duration = 5.0f;
    ability.blinkingZoneTime = 2.0f;
    ability.blinkTime = 0.25f;
    CharacterActivePerk& holder = Choose(player, ability);
    const int health = player.GetHealth();
    holder.ActivatePerk();
    const Engine::SceneObject* bubble = player.GetComponent<Development::Characters::Shield>()->GetShieldVfx();
    ASSERT_NE(bubble, nullptr);
    Testing::FixedDamage hit(10);
    int changes = 0;
    bool shown = bubble->IsActiveSelf();
    EXPECT_TRUE(shown);
    for (float elapsed = FrameDelta; elapsed < 4.95f; elapsed += FrameDelta) {
        Step();
        player.TakeDamage(hit);
        if (bubble->IsActiveSelf() != shown) {
            shown = !shown;
            ++changes;
            EXPECT_NEAR(elapsed, 3.0f + 0.25f * static_cast<float>(changes - 1), 1.5f * FrameDelta);
        }
        if (elapsed < 2.95f) {
            EXPECT_TRUE(shown) << elapsed;
        }
    }
    EXPECT_EQ(changes, 8) << "every 0.25 s in the last 2 s";
    EXPECT_EQ(player.GetHealth(), health);
    StepSeconds(0.1f);
    EXPECT_FALSE(holder.IsActive);
    EXPECT_FALSE(bubble->IsActiveSelf());
    player.TakeDamage(hit);
    EXPECT_EQ(player.GetHealth(), health - 10);
}

} // namespace
