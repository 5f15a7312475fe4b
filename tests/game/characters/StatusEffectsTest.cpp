// Stun, shield, healing and collision strikes on characters from the game's
// templates, through real frames.
#include "tests/game/characters/EffectsFixture.h"

#include "engine/physics/CharacterMotion.h"
#include "game/characters/Character.h"
#include "game/characters/CollisionStrike.h"
#include "game/characters/Healing.h"
#include "game/characters/ImpactReceiver.h"
#include "game/characters/PlayerController.h"
#include "game/characters/Shield.h"
#include "game/characters/ShootController.h"
#include "game/characters/StatusEffects.h"
#include "game/characters/Stun.h"
#include "game/shell/WeaponNames.h"
#include "game/weapons/ProjectileWeapon.h"

using Development::Characters::Character;
using Development::Characters::StatusEffects;
using Development::Characters::Stun;
using Engine::Vector3;

namespace {

// Every test here moves time with Frame or StepSeconds after calling a status effect, and reads
// the result from the character or its component once those frames have run.
class StatusEffectsTest : public Testing::EffectsFixture {
public:
    // Readies the one character it spawns, so a test can act on it straight away. The hammer test
    // spawns several and hands them to Ready in one list instead.
    Character& Ready1(const Vector3& at = {})
    {
        Character& character = SpawnTarget(at);
        Ready({&character});
        return character;
    }
};

} // namespace

// A second stun extends the first to the longer of the two; stuns never add up.
TEST_F(StatusEffectsTest, ASecondStunLeavesTheLongerOfTheTwoTimes)
{
    struct Case {
        float Left;     // of a first stun of 2 s when the second comes
        float Second;   // seconds
        float Expected; // seconds left just after
    };
    // In the first row 0.5 s pass, 1.5 s are left, and the second stun of 1 s is shorter, so 1.5
    // stays. In the second row 0.5 s are left and the new 1 s wins. Adding them up would give 2.5
    // and 1.5.
    for (const Case& c : {Case{1.5f, 1.0f, 1.5f}, Case{0.5f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.Left);
        Character& victim = Ready1();
        StatusEffects::StunFor(victim, 2.0f);
        StepSeconds(2.0f - c.Left);
        StatusEffects::StunFor(victim, c.Second);
        const Stun& stun = *victim.GetComponent<Stun>();
        // Time passes in frames, so the time left is compared within two frames and not exactly.
        EXPECT_NEAR(stun.CurrentDuration(), c.Expected, 2 * FrameDelta);
        EXPECT_TRUE(victim.IsStun);
        StepSeconds(c.Expected + 0.05f);
        EXPECT_FALSE(victim.IsStun);
        // The next case spawns its victim at the same default position, so this one is destroyed
        // and a frame run first.
        GetRuntime().Destroy(*victim.GetSceneObject());
        Frame();
    }
}

TEST_F(StatusEffectsTest, AStunnedCharacterWalksSlowlyAndGetsBackTheSpeedItHadWhenTheStunBegan)
{
    Character& victim = Ready1();
    auto& mover = Mover(victim);
    // Read before the stun begins, because afterwards GetSpeed returns the stunned speed.
    const float walking = mover.GetSpeed();
    StatusEffects::StunFor(victim, 1.0f);
    EXPECT_FLOAT_EQ(mover.GetSpeed(), Stun::StunnedSpeed);
    StepSeconds(0.5f);
    // The mover is already slow here. If the extension recorded the current speed as the one to
    // restore, the victim would stay slow for good. The stun now ends 1.5 s after it began, and
    // the steps reach 1.6 s.
    StatusEffects::StunFor(victim, 1.0f); // extended, not begun again
    StepSeconds(1.1f);
    EXPECT_FALSE(victim.IsStun);
    EXPECT_FLOAT_EQ(mover.GetSpeed(), walking);
    // A faster walk since then is what the next stun gives back.
    mover.SetSpeed(6.0f);
    // The speed to restore must be taken anew for each fresh stun: a value kept from the first one
    // would bring back the old walking speed instead of 6.
    StatusEffects::StunFor(victim, 0.5f);
    EXPECT_FLOAT_EQ(mover.GetSpeed(), Stun::StunnedSpeed);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(mover.GetSpeed(), 6.0f);
}

TEST_F(StatusEffectsTest, TheStarsShowWhileTheStunLastsAndNotOnAHiddenCharacter)
{
    Character& victim = Ready1();
    StatusEffects::StunFor(victim, 0.5f);
    // Taken once and read again after the second stun, so both halves of the test look at the
    // stars of the same component.
    const Stun& stun = *victim.GetComponent<Stun>();
    ASSERT_NE(stun.GetStarsVfx(), nullptr);
    EXPECT_TRUE(stun.GetStarsVfx()->IsActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(stun.GetStarsVfx()->IsActiveSelf());

    // The bushes go where the victim stands, and two frames run before the new stun so that the
    // victim is hidden when it starts. The stun itself must still hold; only the stars are
    // withheld.
    Bushes({0, 0, 0});
    Frame(2);
    StatusEffects::StunFor(victim, 0.5f);
    EXPECT_TRUE(victim.IsStun);
    EXPECT_FALSE(stun.GetStarsVfx()->IsActiveSelf()) << "hidden: no stars to give it away";
}

TEST_F(StatusEffectsTest, TheHammerStunsTheLivingEnemiesInReachAndGivesTheWeaponBack)
{
    Character& stunner = SpawnPlayer({0, 0, 0});
    WeaponSpec spec;
    Development::Weapons::ProjectileWeapon& gun = Equip(stunner, spec);
    // With a reach of 3, the target at 2.5 is inside and the one at 3.5 outside. The third stands
    // at 2, well inside, so only its death can keep it from being stunned.
    Character& near = SpawnTarget({0, 0, 2.5f});
    Character& far = SpawnTarget({0, 0, 3.5f});
    Character& dead = SpawnTarget({2, 0, 0});
    Ready({&stunner, &near, &far, &dead});
    Testing::FixedDamage lethal(1000);
    dead.TakeDamage(lethal);
    StatusEffects::StunAround(stunner, 3.0f, 1.0f);
    EXPECT_TRUE(near.IsStun);
    EXPECT_FALSE(far.IsStun);
    EXPECT_FALSE(dead.IsStun);
    EXPECT_FALSE(stunner.IsStun);
    // The hammer is checked a frame after the strike, and 0.4 s later the old weapon must be back.
    // That last check compares pointers, so an equal copy of the gun would not pass.
    Frame();
    ASSERT_NE(Shooting(stunner).CurrentWeapon.Get(), nullptr);
    EXPECT_EQ(Shooting(stunner).CurrentWeapon->Name, Development::WeaponNames::Hummer);
    StepSeconds(0.4f);
    EXPECT_EQ(Shooting(stunner).CurrentWeapon.Get(), &gun);
}

TEST_F(StatusEffectsTest, WhileTheShieldIsUpNoHitLands)
{
    Character& guarded = Ready1();
    // Two kinds of damage are tried against the shield; if both landed, health would fall from 100
    // to 40.
    Testing::FixedDamage hit(30);
    Testing::ZoneTick zone(30);
    StatusEffects::RaiseShield(guarded);
    const auto& shield = *guarded.GetComponent<Development::Characters::Shield>();
    EXPECT_TRUE(shield.IsActive);
    ASSERT_NE(shield.GetShieldVfx(), nullptr);
    EXPECT_TRUE(shield.GetShieldVfx()->IsActiveSelf());
    guarded.TakeDamage(hit);
    guarded.TakeDamage(zone);
    EXPECT_EQ(guarded.GetHealth(), 100);
    StatusEffects::LowerShield(guarded);
    EXPECT_FALSE(shield.GetShieldVfx()->IsActiveSelf());
    // The same hit now lands once, 100 - 30 = 70, which also shows that the blocked damage was not
    // saved up for later.
    guarded.TakeDamage(hit);
    EXPECT_EQ(guarded.GetHealth(), 70);
}

TEST_F(StatusEffectsTest, AShieldWithoutItsEffectDoesNothing)
{
    Character& character = Ready1();
    // Added by hand and not through RaiseShield, so the component has no effect object.
    // EnableShield must then leave both its own flag and the character's shield state off.
    auto& shield = character.GetSceneObject()->AddComponent<Development::Characters::Shield>();
    shield.EnableShield();
    EXPECT_FALSE(shield.IsActive);
    EXPECT_FALSE(character.GetShieldState());
}

TEST_F(StatusEffectsTest, HealingAddsEqualWholeStepsAtItsRhythmUpToTheMaximum)
{
    struct Case {
        int Start;
        std::vector<int> AfterEachSecond;
    };
    // 50 in 3 steps over 3 s: 16 a step (the remainder is dropped), at about 1, 2 and 3 s.
    for (const Case& c : {Case{40, {56, 72, 88, 88}}, Case{90, {100, 100, 100, 100}}}) {
        SCOPED_TRACE(c.Start);
        Character& patient = Ready1();
        patient.SetHealth(c.Start);
        StatusEffects::Heal(patient, 3.0f, 3, 50);
        const auto& healing = *patient.GetComponent<Development::Characters::Healing>();
        EXPECT_TRUE(healing.GetHealVfx()->IsActiveSelf());
        // Moves each reading to about 1.05, 2.05, 3.05 and 4.05 s, clear of the moment at which a
        // step is applied.
        StepSeconds(0.05f); // a little past each step
        // From 40 the three steps give 56, 72 and 88, and the fourth second adds nothing. From 90
        // the first step would give 106 and is cut to 100.
        for (const int expected : c.AfterEachSecond) {
            StepSeconds(1.0f);
            EXPECT_EQ(patient.GetHealth(), expected);
        }
        EXPECT_FALSE(healing.IsHealing());
        EXPECT_FALSE(healing.GetHealVfx()->IsActiveSelf());
        GetRuntime().Destroy(*patient.GetSceneObject());
        Frame();
    }
}

TEST_F(StatusEffectsTest, HealingStopsWhenTheCharacterDiesAndRefusesZeroSteps)
{
    Character& patient = Ready1();
    // With zero steps there is no amount per step to work out, so healing must not start, though
    // the component is there to be asked.
    StatusEffects::Heal(patient, 0.0f, 0, 50);
    EXPECT_FALSE(patient.GetComponent<Development::Characters::Healing>()->IsHealing());
    patient.SetHealth(50);
    StatusEffects::Heal(patient, 2.0f, 2, 40);
    Testing::FixedDamage lethal(1000);
    // Death comes before the first of two steps of 20. The 2.5 s that follow cover the times of
    // both, so a health of 0 shows that neither was applied to the dead character.
    patient.TakeDamage(lethal);
    StepSeconds(2.5f);
    EXPECT_EQ(patient.GetHealth(), 0);
}

TEST_F(StatusEffectsTest, ABumpPushesAtOnceAndHurtsOnceATenthOfASecondLater)
{
    Character& striker = Ready1({0, 0, 0});
    Character& victim = Ready1({1, 0, 0});
    Frame();
    auto& strike = striker.GetSceneObject()->AddComponent<Development::Characters::CollisionStrike>();
    strike.SetBaseDamage(7);
    Testing::DamageLog log;
    strike.Strike(victim);
    // A second strike while the first is still pending adds nothing: one hit of 7 is logged, not
    // two or 14 in total. The push does not wait, and points along +x because the victim stands on
    // that side.
    strike.Strike(victim);
    EXPECT_GT(victim.GetComponent<Development::Characters::ImpactReceiver>()->GetImpact().x, 0.0f);
    EXPECT_TRUE(strike.IsPending(victim));
    EXPECT_EQ(log.CountFor(victim), 0);
    StepSeconds(0.12f);
    EXPECT_EQ(log.CountFor(victim), 1);
    EXPECT_EQ(log.TotalFor(victim), 7);
    // The damage names the strike component as its source, not the character that carries it.
    EXPECT_EQ(log.Hits.front().Source, &strike);
    strike.Strike(victim);
    StepSeconds(0.12f);
    EXPECT_EQ(log.CountFor(victim), 2) << "a new bump after the first has landed hurts again";
}

TEST_F(StatusEffectsTest, WalkingIntoAnotherCharacterStrikesIt)
{
    Character& striker = Ready1({0, 0, 0});
    Character& victim = Ready1({1.2f, 0, 0});
    auto& strike = striker.GetSceneObject()->AddComponent<Development::Characters::CollisionStrike>();
    strike.SetBaseDamage(5);
    Testing::DamageLog log;
    auto* motion = striker.GetComponent<Engine::CharacterMotion>();
    // Twenty moves of 0.05 cover 1 unit towards a victim 1.2 away. Strike is never called here, so
    // the hit has to come from the contact during Move.
    for (int i = 0; i < 20; ++i) {
        motion->Move({0.05f, 0, 0});
        Frame();
    }
    // Contact can last for several frames and strike again after a hit has landed, so only the
    // lower bound is fixed.
    EXPECT_GE(log.CountFor(victim), 1);
    EXPECT_EQ(log.CountFor(striker), 0);
}
