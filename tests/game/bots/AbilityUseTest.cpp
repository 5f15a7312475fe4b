// The self-playing player's ability button, through a running match: each
// ability fires on its own occasion once it is ready, and not otherwise.
#include "tests/game/bots/BotFixture.h"

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "game/abilities/ActivePerk.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/abilities/HealPerk.h"
#include "game/abilities/StunPerk.h"
#include "game/bots/Autoplay.h"
#include "game/bots/Bot.h"
#include "game/characters/Character.h"
#include "game/characters/IDamageable.h"
#include "game/characters/ShootController.h"
#include "game/match/BattleRoyaleRoom.h"
#include "game/match/Zone.h"
#include "game/match/ZoneManager.h"
#include "game/weapons/Weapon.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Development::Abilities::ActivePerk;
using Development::Abilities::CharacterActivePerk;
using Engine::Vector3;

// The zone's bite, which no shield is raised against.
class ZoneBite : public Development::Characters::IDamageable, public Development::Characters::IZoneDamage {
public:
    // The damage is fixed at 10 and the setters do nothing, so every bite is the same. The second
    // base class is what marks it as the zone's.
    int BaseDamage() const override { return 10; }
    void SetBaseDamage(int) override {}
    int Damage() override { return 10; }
    Development::DamageType GetDamageType() const override { return Development::DamageType::Simple; }
    void SetDamageType(Development::DamageType) override {}
};

// Each value names a situation that Bring sets up around the player and the enemy.
enum class Moment {
    Calm,             // full health, the enemy far away
    HurtByTheHeal,    // missing as much health as the heal gives
    HurtLess,         // missing less than that
    HitByTheEnemy,    // just hit by the enemy's weapon
    BittenByTheZone,  // just hurt by the zone
    EnemyByTheHammer, // the enemy within the stun's reach
    EnemyInReach,     // the enemy within the weapon's reach, beyond the stun's
    EnemyOutOfReach,  // the enemy seen, chased, beyond the weapon's reach
};

// The name also becomes part of the test's name, so it must be unique and made of letters and
// digits.
struct UseCase {
    const char* Name;
    const char* Ability;
    Moment When;
    bool Fires;
};

// Both signs are needed: a lasting ability shows by being active, an instant one only by the
// cooldown it leaves behind. A holder that was never triggered shows neither.
bool Fired(const CharacterActivePerk& holder)
{
    return holder.IsActive || holder.GetCurrentCooldown() > 0.0f;
}

// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the raw bytes.
void PrintTo(const UseCase& value, std::ostream* out)
{
    *out << value.Name;
}

// Turns one side of a duel into a self-playing player with a chosen ability; the other side, the
// bot, is its enemy.
class AbilityUseTest : public Testing::BotFixture {
public:
    void SetUp() override
    {
        StartDuel();
        Development::Bots::Autoplay::GiveBrain(*enemy, Development::BotDifficulty::Hard);
        // The duel's enemy is the player under test from here on. Range reads this pointer, so it
        // must be set before the radius below is worked out.
        player = enemy;
        Step(2);
        // The player notices far beyond its weapon's reach, so that it chases.
        Bot& brain = BrainOf(*player);
        // The enemy out of reach stands at range plus 4, well within this radius of range plus 20,
        // so the player sees it and has a reason to chase.
        brain.DefaultReactionRadius = Range() + 20.0f;
    }

    CharacterActivePerk& Choose(const std::string& name)
    {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        ActivePerk& ability =
            *runtime.Instantiate(runtime.Templates().Get("Abilities/" + name)).GetComponent<ActivePerk>();
        auto* holder = player->GetComponent<CharacterActivePerk>();
        EXPECT_NE(holder, nullptr);
        holder->ApplyActivePerk(ability);
        return *holder;
    }

    float Range() const { return player->GetComponent<Development::Characters::ShootController>()->WeaponRange(); }

    // The bot stands `distance` from the player, along open ground.
    void EnemyAt(float distance)
    {
        Place(*player, here);
        Place(*bot, here + Vector3::Right() * distance);
    }

    // Sets the scene for a moment after the ability has been chosen, because the distances and the
    // missing health are taken from the ability itself.
    void Bring(Moment moment, const CharacterActivePerk& holder)
    {
        const auto* stun = dynamic_cast<const Development::Abilities::StunPerk*>(holder.SelectedActivePerk.Get());
        // Without a stun chosen, 3 serves as the hammer's reach, so the distances below are
        // defined for the other abilities too.
        const float hammer = stun != nullptr ? stun->stunDistance : 3.0f;
        const auto* heal = dynamic_cast<const Development::Abilities::HealPerk*>(holder.SelectedActivePerk.Get());
        const int healed = heal != nullptr ? heal->healTotal : 40;
        switch (moment) {
        case Moment::Calm:
            // Calm is made by hiding the enemy; the player's health is left as it is.
            SetHidden(*bot, true);
            break;
        case Moment::HurtByTheHeal:
            // With a maximum of 100 and a heal of 40, health drops to 60 and the whole heal would
            // be used. The next case leaves 65, where 5 points of it would be wasted.
            player->SetHealth(player->GetMaxHealth() - healed);
            break;
        case Moment::HurtLess:
            player->SetHealth(player->GetMaxHealth() - healed + 5);
            break;
        case Moment::HitByTheEnemy:
            // The weapon itself is passed as the source of the damage, which sets this hit apart
            // from the zone's bite below.
            player->TakeDamage(*bot->GetComponent<Development::Characters::ShootController>()->CurrentWeapon);
            break;
        case Moment::BittenByTheZone:
            player->TakeDamage(bite);
            break;
        case Moment::EnemyByTheHammer:
            EnemyAt(hammer - 1.0f);
            break;
        case Moment::EnemyInReach:
            // Stays 2 inside the weapon's range but always at least 1 beyond the hammer: a hammer
            // of 3 gives 8 for a range of 10, and 4 for a range of 5.
            EnemyAt(std::max(hammer + 1.0f, Range() - 2.0f));
            break;
        case Moment::EnemyOutOfReach:
            EnemyAt(Range() + 4.0f);
            break;
        }
    }

    Character* player = nullptr;
    ZoneBite bite;
};

// Adds the table's rows to the fixture; tests that need no row use AbilityUseTest directly.
class AbilityOccasionTest : public AbilityUseTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(AbilityOccasionTest, FiresOnItsOccasionOnly)
{
    const UseCase& use = GetParam();
    CharacterActivePerk& holder = Choose(use.Ability);
    // The ability has to be ready at the start, or a case that expects no firing would pass merely
    // because of a cooldown.
    ASSERT_TRUE(holder.CanActivate());
    Wake(*player, true, false); // it walks and chases, and holds its fire
    Bring(use.When, holder);
    // Firing and waiting cases get the same six frames, so an ability that stays quiet has had as
    // long to react as one that fires.
    Step(6);
    EXPECT_EQ(Fired(holder), use.Fires);
}

// Each ability has at least one case that fires it and one that does not, so neither a button that
// is always pressed nor one that is never pressed can pass.
INSTANTIATE_TEST_SUITE_P(
    Abilities, AbilityOccasionTest,
    ::testing::Values(UseCase{"HealAtFullHealth", "HealPerk", Moment::Calm, false},
                      UseCase{"HealWhenHurtByWhatItHeals", "HealPerk", Moment::HurtByTheHeal, true},
                      UseCase{"HealWhenHurtLess", "HealPerk", Moment::HurtLess, false},
                      UseCase{"ShieldWhenCalm", "ShieldPerk", Moment::Calm, false},
                      UseCase{"ShieldWhenHit", "ShieldPerk", Moment::HitByTheEnemy, true},
                      UseCase{"ShieldNotForTheZone", "ShieldPerk", Moment::BittenByTheZone, false},
                      UseCase{"DynamiteAtAnEnemyInReach", "DynamitePerk", Moment::EnemyInReach, true},
                      UseCase{"DynamiteNotBeyondReach", "DynamitePerk", Moment::EnemyOutOfReach, false},
                      UseCase{"StunAnEnemyByTheHammer", "StunPerk", Moment::EnemyByTheHammer, true},
                      UseCase{"StunNotBeyondTheHammer", "StunPerk", Moment::EnemyInReach, false},
                      UseCase{"ShotBoostWhenAttacking", "ShotBoostPerk", Moment::EnemyInReach, true},
                      UseCase{"ShotBoostNotOutOfReach", "ShotBoostPerk", Moment::EnemyOutOfReach, false},
                      UseCase{"SpeedsterWhenChasing", "SpeedsterPerk", Moment::EnemyOutOfReach, true},
                      UseCase{"SpeedsterNotInReach", "SpeedsterPerk", Moment::EnemyInReach, false},
                      UseCase{"SpeedsterNotWhenCalm", "SpeedsterPerk", Moment::Calm, false}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return std::string(info.param.Name); });

// A ready ability waits while the player is stunned, and fires once it is not.
TEST_F(AbilityUseTest, NothingWhileStunned)
{
    CharacterActivePerk& holder = Choose("StunPerk");
    // The enemy is placed by the hammer first, so the occasion is there throughout and the stun is
    // the only thing holding the ability back.
    Bring(Moment::EnemyByTheHammer, holder);
    player->SetStunState(true);
    Step(6);
    EXPECT_FALSE(Fired(holder));
    // Nothing else changes here, so the firing that follows must come from the end of the stun.
    player->SetStunState(false);
    Step(2);
    EXPECT_TRUE(Fired(holder));
}

// Outside the zone the speedster carries the player back in; inside, with
// nobody about, it stays ready.
class AbilityZoneTest : public Testing::BotFixture {};

TEST_F(AbilityZoneTest, SpeedsterOutsideTheZoneOnly)
{
    OpenMenu();
    IdleBots();
    Room& royale = EnterMatch(Development::RoomMode::BattleRoyale, "BR_Tropical");
    Character& player = *royale.GetPlayer();
    Development::Bots::Autoplay::GiveBrain(player, Development::BotDifficulty::Hard);
    StartMatch(royale);
    // With the others out of the way there is nobody to chase, which would also set off the
    // speedster, so only the zone can be the cause.
    SidelineAllBut(royale, {&player});
    auto& holder = *player.GetComponent<CharacterActivePerk>();
    Engine::Runtime& runtime = Engine::Runtime::Current();
    holder.ApplyActivePerk(
        *runtime.Instantiate(runtime.Templates().Get("Abilities/SpeedsterPerk")).GetComponent<ActivePerk>());
    auto* zones = Engine::FindObjectOfType<Development::Match::ZoneManager>();
    ASSERT_NE(zones, nullptr);
    Development::Match::Zone& zone = *zones->GetCurrentZone();
    // The zone is measured along the ground, so the difference in height is left out of the
    // distance.
    Vector3 offset = Position(player) - zone.Position();
    offset.y = 0.0f;
    // At a distance of 30 from the centre, the size becomes 40 and the player is 10 inside.
    zone.SetZoneSize(offset.Magnitude() + 10.0f);
    Step(6);
    EXPECT_FALSE(Fired(holder)) << "inside";
    // The same distance of 30 now gives 25, leaving the player 5 outside. The lower limit keeps
    // the size positive when the player is near the centre: a distance of 3 gives 0.5 instead of
    // -2.
    zone.SetZoneSize(std::max(offset.Magnitude() - 5.0f, 0.5f));
    Step(6);
    EXPECT_TRUE(Fired(holder)) << "outside";
}

} // namespace
