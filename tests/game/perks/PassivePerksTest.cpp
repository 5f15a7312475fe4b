// The characters' passive perks: each changes what it says for the player's
// character, at the right moment, and nothing on a bot.
#include "tests/game/characters/EffectsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ShootController.h"
#include "game/perks/AbsoluteChangeValue.h"
#include "game/perks/ExtraRangePerk.h"
#include "game/perks/FireImmunityPerk.h"
#include "game/perks/MovementSpeedPerk.h"
#include "game/perks/PoisonImmunityPerk.h"
#include "game/perks/ReduceFireRatePerk.h"
#include "game/perks/ReducedDamagePerk.h"
#include "game/perks/RelativeChangeValue.h"
#include "game/perks/ReloadSpeedPerk.h"
#include "game/perks/VampirismPerk.h"
#include "game/shell/EventManager.h"
#include "game/tuning/WeaponRangeRepository.h"
#include "game/weapons/CollisionExplosion.h"
#include "game/weapons/ProjectileWeapon.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Perks = Development::Abilities::PassivePerks;
using Development::DamageType;
using Development::Characters::Character;
using Development::Weapons::ProjectileWeapon;

namespace {

// What a character looks like to the perks: its weapon, speed and intake.
struct Traits {
    // Read and the plain baseline fill these by position, so a reordered or inserted field must be
    // matched in both.
    float Range = 0;
    float ReloadTime = 0;
    float ShotDelay = 0;
    float Speed = 0;
    // Multiplies incoming damage: 1 takes a hit in full, 0.7 takes 70 percent of it.
    float DamageFactor = 0;
    bool FireImmune = false;
    bool PoisonImmune = false;
};

// Prepares a character with one perk and reads back the traits a perk could touch, so that tests
// compare plain values.
class PassivePerksTest : public Testing::EffectsFixture {
public:
    // A player (or a bot) with a weapon of range 10, reload 2, delay 0.5 and
    // the perk added before its first frame.
    template <class Perk>
    Character& WithPerk(bool player, const std::function<void(Perk&)>& configure = {})
    {
        // Player and bot are both Bob, who ships without a perk, so the one added below is the
        // only one at work.
        Character& character = player ? SpawnPlayer({}, "Characters/ControlCanvas", "Bob") : SpawnBot({}, "Bob");
        Perk& perk = character.GetSceneObject()->AddComponent<Perk>();
        // An empty std::function tests false, which lets perks with nothing to set, such as the
        // immunities, leave the argument out.
        if (configure) {
            configure(perk);
        }
        WeaponSpec spec;
        spec.Range = 10.0f;
        spec.ReloadTime = 2.0f;
        spec.ShotDelay = 0.5f;
        Equip(character, spec);
        // The perk is configured and the weapon equipped before any frame runs, so the first frame
        // already sees the final values.
        Ready({&character});
        Frame(2);
        return character;
    }
    // Needs an equipped weapon, since the first three traits are read through the current one.
    static Traits Read(Character& character)
    {
        const auto* weapon = Shooting(character).CurrentWeapon.Get();
        return {weapon->Range(),
                weapon->ReloadTime(),
                weapon->ShotDelay,
                Mover(character).GetSpeed(),
                character.GetDamageMultiplier(),
                character.HasImmunity(DamageType::Fire),
                character.HasImmunity(DamageType::Poison)};
    }
};

} // namespace

// Every case starts from the same plain traits and edits only what its perk should change. All
// seven traits are then compared, so a perk that also disturbs another one fails. For a bot the
// expectation is left unedited.
TEST_F(PassivePerksTest, EachPerkChangesExactlyWhatItSaysForThePlayerAndNothingOnABot)
{
    struct Case {
        const char* Name;
        // The fixture is passed in as an argument, so the lambdas in the table need no captures.
        std::function<Character&(PassivePerksTest&, bool)> Make;
        std::function<void(Traits&)> Change;
    };
    const Case cases[] = {
        {"extra range 1.2",
         [](PassivePerksTest& t, bool p) -> Character& {
             // A multiplier: range 10 * 1.2 = 12.
             return t.WithPerk<Perks::ExtraRangePerk>(p, [](auto& k) { k.extraRangeValue = 1.2f; });
         },
         [](Traits& x) { x.Range = 12.0f; }},
        {"reload 0.5",
         [](PassivePerksTest& t, bool p) -> Character& {
             // Also a multiplier, despite the field's name: 2 * 0.5 = 1 second.
             return t.WithPerk<Perks::ReloadSpeedPerk>(p, [](auto& k) { k.difference = 0.5f; });
         },
         [](Traits& x) { x.ReloadTime = 1.0f; }},
        {"reload below zero",
         [](PassivePerksTest& t, bool p) -> Character& {
             // 2 * -1 would be -2; the reload time is expected to stop at 0.
             return t.WithPerk<Perks::ReloadSpeedPerk>(p, [](auto& k) { k.difference = -1.0f; });
         },
         [](Traits& x) { x.ReloadTime = 0.0f; }},
        {"fire rate 0.8",
         [](PassivePerksTest& t, bool p) -> Character& {
             // The value scales the delay between shots, 0.5 * 0.8 = 0.4, so a smaller value means
             // faster fire.
             return t.WithPerk<Perks::ReduceFireRatePerk>(p, [](auto& k) { k.reduceFireRateValue = 0.8f; });
         },
         [](Traits& x) { x.ShotDelay = 0.4f; }},
        {"speed 2, capped",
         [](PassivePerksTest& t, bool p) -> Character& {
             // 5 * 2 would be 10, but the speed stops at 7.
             return t.WithPerk<Perks::MovementSpeedPerk>(p, [](auto& k) { k.movementSpeedMultiplier = 2.0f; });
         },
         [](Traits& x) { x.Speed = 7.0f; }},
        {"speed 1.2",
         [](PassivePerksTest& t, bool p) -> Character& {
             // 5 * 1.2 = 6 stays under the cap, so the multiplier shows in full.
             return t.WithPerk<Perks::MovementSpeedPerk>(p, [](auto& k) { k.movementSpeedMultiplier = 1.2f; });
         },
         [](Traits& x) { x.Speed = 6.0f; }},
        {"reduced damage 0.7",
         [](PassivePerksTest& t, bool p) -> Character& {
             return t.WithPerk<Perks::ReducedDamagePerk>(p, [](auto& k) { k.reduceDamageValue = 0.7f; });
         },
         [](Traits& x) { x.DamageFactor = 0.7f; }},
        {"fire immunity",
         [](PassivePerksTest& t, bool p) -> Character& { return t.WithPerk<Perks::FireImmunityPerk>(p); },
         [](Traits& x) { x.FireImmune = true; }},
        {"poison immunity",
         [](PassivePerksTest& t, bool p) -> Character& { return t.WithPerk<Perks::PoisonImmunityPerk>(p); },
         [](Traits& x) { x.PoisonImmune = true; }},
    };
    // The first three match the weapon set up in WithPerk; speed 5 and factor 1 are what a
    // character has with no perk.
    const Traits plain{10.0f, 2.0f, 0.5f, 5.0f, 1.0f, false, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const bool player : {true, false}) {
            SCOPED_TRACE(player ? "player" : "bot");
            Character& character = c.Make(*this, player);
            Traits expected = plain;
            if (player) {
                c.Change(expected);
            }
            const Traits got = Read(character);
            EXPECT_FLOAT_EQ(got.Range, expected.Range);
            EXPECT_FLOAT_EQ(got.ReloadTime, expected.ReloadTime);
            EXPECT_FLOAT_EQ(got.ShotDelay, expected.ShotDelay);
            EXPECT_FLOAT_EQ(got.Speed, expected.Speed);
            EXPECT_FLOAT_EQ(got.DamageFactor, expected.DamageFactor);
            EXPECT_EQ(got.FireImmune, expected.FireImmune);
            EXPECT_EQ(got.PoisonImmune, expected.PoisonImmune);
            // Looks the perk up by its base class, so one check serves every case. The frames run
            // in WithPerk have given a bot's perk time to go.
            EXPECT_EQ(character.GetSceneObject()->GetComponent<Perks::PassivePerk>() != nullptr, player)
                << "a bot's perk removes itself";
            // Nine cases, each for player and bot, make eighteen characters; each is removed and a
            // frame run before the next one is spawned.
            GetRuntime().Destroy(*character.GetSceneObject());
            Frame();
        }
    }
}

TEST_F(PassivePerksTest, ReducedDamageTruncatesEveryHitButTheZones)
{
    Character& frank = WithPerk<Perks::ReducedDamagePerk>(true, [](auto& k) { k.reduceDamageValue = 0.7f; });
    Testing::FixedDamage hit(15);
    Testing::ZoneTick zone(15);
    frank.TakeDamage(hit);
    EXPECT_EQ(frank.GetHealth(), 90); // 10.5 truncated
    // The zone's damage skips the factor: 90 - 15 = 75, where a reduced hit would have left 80.
    frank.TakeDamage(zone);
    EXPECT_EQ(frank.GetHealth(), 75);
}

TEST_F(PassivePerksTest, TheRangePerkScalesTheTunedRangeOnceAndRaisesTheRangeEventOnce)
{
    StartTuning();
    Character& ray = SpawnPlayer({});
    ray.GetSceneObject()->AddComponent<Perks::ExtraRangePerk>().extraRangeValue = 1.2f;
    WeaponSpec spec; // "Big Boy": its range comes from the table at its first frame
    ProjectileWeapon& weapon = Equip(ray, spec);
    int rangeEvents = 0;
    // Attached before the first frame, as both the table's value and the perk's are set from then
    // on.
    const Engine::ListenerToken counting =
        weapon.OnRangeChanged.Add([&](Development::Weapons::Weapon*, float) { ++rangeEvents; });
    Ready({&ray});
    Frame(3);
    const float tuned = static_cast<float>(
        Development::Weapons::Repositories::WeaponRangeRepository::Instance()->GetWeaponRange("Big Boy"));
    EXPECT_FLOAT_EQ(weapon.Range(), tuned * 1.2f) << "applied after the weapon read its statistics";
    EXPECT_EQ(rangeEvents, 2); // the table's value, then the perk's
    // A perk that scaled again on a later frame would show here: a tuned range of 10 becomes 12,
    // then 14, and a second scaling would make it 16.8.
    weapon.SetRange(weapon.Range() + 2.0f);
    Frame(3);
    EXPECT_FLOAT_EQ(weapon.Range(), tuned * 1.2f + 2.0f) << "later changes are not scaled again";
    // The listener holds a reference to the local counter, so it must go before the test returns.
    weapon.OnRangeChanged.Remove(counting);
}

TEST_F(PassivePerksTest, VampirismHealsOnTheCharactersOwnKillsAndKeepsWorkingAfterARespawn)
{
    Character& victor = WithPerk<Perks::VampirismPerk>(true, [](auto& k) { k.hpPerKill = 20; });
    auto& perk = *victor.GetComponent<Perks::VampirismPerk>();
    Testing::OwnedDamage mine(1000);
    // The owner is what credits a kill to the victor. The damage below is just as deadly but has
    // no owner set, so it must heal nothing.
    mine.SetOwner(victor.GetSceneObject());
    Testing::OwnedDamage theirs(1000);
    Testing::ZoneTick zone(1000);
    struct Kill {
        const char* Name;
        Development::Characters::IDamageable* By;
        int Healed;
    };
    const Kill kills[] = {{"its own weapon", &mine, 20}, {"another's weapon", &theirs, 0}, {"the zone", &zone, 0}};
    // The second pass repeats the three kills after a death and a respawn, which shows that the
    // perk picks up its listening again.
    for (const bool respawned : {false, true}) {
        for (const Kill& kill : kills) {
            SCOPED_TRACE(std::string(kill.Name) + (respawned ? ", after a respawn" : ""));
            // Reset before each kill so the results do not add up, and low enough that a heal of
            // 20 is not cut off by the maximum of 100.
            victor.SetHealth(50);
            Character& prey = SpawnTarget({4, 0, 0});
            Ready({&prey});
            prey.TakeDamage(*kill.By);
            EXPECT_EQ(victor.GetHealth(), 50 + kill.Healed);
        }
        Testing::FixedDamage lethal(1000);
        victor.TakeDamage(lethal);
        // Death ends the listening, and the respawn with one frame after it brings it back. Both
        // are checked at the end of each pass.
        EXPECT_FALSE(perk.IsListening());
        victor.Respawn({});
        Frame();
        EXPECT_TRUE(perk.IsListening());
    }
    // 95 + 20 would be 115, so the heal is cut to 100.
    victor.SetHealth(95);
    Character& prey = SpawnTarget({4, 0, 0});
    Ready({&prey});
    prey.TakeDamage(mine);
    EXPECT_EQ(victor.GetHealth(), 100) << "never above the maximum";
}

// The tests above set the damage's owner by hand. Here the blast comes from the weapon's own pool,
// so the kill is credited only if the weapon's setup ties its projectiles to the character.
TEST_F(PassivePerksTest, AKillByTheCharactersOwnBlastFeedsItsVampirism)
{
    StartTuning();
    Character& victor = SpawnPlayer({});
    victor.GetSceneObject()->AddComponent<Perks::VampirismPerk>().hpPerKill = 20;
    Shooting(victor).SetCurrentWeapon(
        GetRuntime().Templates().Get("Weapons/Destroyer").GetComponent<ProjectileWeapon>());
    Character& prey = SpawnTarget({0, 0, 2});
    Ready({&victor, &prey});
    Frame(2);
    victor.SetHealth(40);
    // Low enough for the blast alone to kill.
    prey.SetHealth(5);
    auto* blast = Shooting(victor)
                      .GetProjectileWeapon()
                      ->GetPool()
                      ->First()
                      ->GetComponent<Development::Weapons::CollisionExplosion>();
    // No shot is fired, so the pooled projectile is switched on by hand before it explodes.
    blast->GetSceneObject()->SetActive(true);
    blast->Explode(prey.GetTransform().GetPosition());
    EXPECT_TRUE(prey.IsDead);
    // 40 + 20 = 60 exactly, so the victor also loses nothing to its own blast from 2 m away.
    EXPECT_EQ(victor.GetHealth(), 60);
}

TEST_F(PassivePerksTest, TheShippedCharactersCarryTheirTraits)
{
    struct Case {
        const char* Character;
        const char* Perk; // "" for none
    };
    const Case cases[] = {
        {"Bob", ""},
        {"Mabel", "MovementSpeedPerk"},
        {"Jack", "ReloadSpeedPerk"},
        {"Frank", "ReducedDamagePerk"},
        {"Ray", "ExtraRangePerk"},
        {"Victor", "VampirismPerk"},
        {"Pepper", "FireImmunityPerk"},
        {"Rob", "FireImmunityPerk"},
        {"Maria", "PoisonImmunityPerk"},
        {"Kimbo", "PoisonImmunityPerk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Character);
        // Looks at the template itself and spawns nothing, since a perk on a spawned bot would
        // remove itself.
        const Engine::SceneObject& original =
            GetRuntime().Templates().Get(std::string("Characters/Character ") + c.Character);
        const auto* perk = original.GetComponent<Perks::PassivePerk>();
        // A missing perk is turned into an empty string, so one comparison covers characters with
        // and without a perk and a failure prints both names.
        EXPECT_EQ(perk != nullptr ? std::string(perk->GetTypeName()) : std::string(), c.Perk);
    }
}

// Relative multiplies, 10 * 1.2 = 12, and absolute subtracts, 10 - 3 = 7. Taking away the whole
// value is allowed and gives 0; taking 3 from 2 throws.
TEST(ChangeValueTest, RelativeScalesAndAbsoluteTakesAwayButNeverBelowZero)
{
    EXPECT_FLOAT_EQ(Perks::RelativeChangeValue().ChangeValue(10.0f, 1.2f), 12.0f);
    EXPECT_FLOAT_EQ(Perks::AbsoluteChangeValue().ChangeValue(10.0f, 3.0f), 7.0f);
    EXPECT_FLOAT_EQ(Perks::AbsoluteChangeValue().ChangeValue(3.0f, 3.0f), 0.0f);
    // Written out by hand because EXPECT_THROW checks only the type, and the message matters here
    // too. ADD_FAILURE covers the case where nothing is thrown.
    try {
        Perks::AbsoluteChangeValue().ChangeValue(2.0f, 3.0f);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        // Compared character for character, so the wording in AbsoluteChangeValue cannot change
        // without this line.
        EXPECT_STREQ(error.what(), "value more then t");
    }
}
