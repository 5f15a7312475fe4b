// Health, damage intake, death, respawn and kill attribution through real frames.
#include "tests/game/characters/CombatFixture.h"

#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/shell/EventManager.h"
#include "game/weapons/IExplosionSource.h"

#include <string>
#include <vector>

using Development::DamageType;
using Development::Characters::Character;
using Development::Characters::IDamageable;
using Development::Events::EventManager;

namespace {

// Records what a character and the hub report, in order.
class Journal {
public:
    // Create it after the set-up calls, or the changes they make are recorded as well.
    explicit Journal(Character& watched) : character(watched)
    {
        character.OnHealthChanged.Add(this, &Journal::HealthChanged);
        // The hub reports hits on every character, so the line has to tell the watched one from
        // the others.
        damageToken = EventManager::OnDamageTaken.Add([this](Character* who, IDamageable*, int damage) {
            Lines.push_back("damage " + std::to_string(damage) + (who == &character ? "" : " to another"));
        });
        deadToken = EventManager::OnCharacterDead.Add(
            [this](Character* who, IDamageable*) { Lines.push_back(who == &character ? "dead" : "another dead"); });
        // Spawns are recorded without telling who spawned.
        spawnToken = EventManager::OnCharacterSpawned.Add([this](Character*) { Lines.push_back("spawned"); });
    }
    ~Journal()
    {
        // The listeners hold this object's address and the hub outlives it, so each one must be
        // removed here.
        character.OnHealthChanged.Remove(this, &Journal::HealthChanged);
        EventManager::OnDamageTaken.Remove(damageToken);
        EventManager::OnCharacterDead.Remove(deadToken);
        EventManager::OnCharacterSpawned.Remove(spawnToken);
    }
    // A copy would share the tokens, and its destructor would silence the original.
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void HealthChanged(int previous, int current)
    {
        Lines.push_back("health " + std::to_string(previous) + " -> " + std::to_string(current));
    }

    std::vector<std::string> Lines;

private:
    Character& character;
    Engine::ListenerToken damageToken;
    Engine::ListenerToken deadToken;
    Engine::ListenerToken spawnToken;
};

// A blast whose owner holds a weapon of that name, boosted by that factor.
class Blast : public Testing::FixedDamage, public Development::Weapons::IExplosionSource {
public:
    // The boost stays apart from the base damage; whether it applies is decided by the victim's
    // damage intake.
    Blast(int damage, std::string weapon, float boost) : FixedDamage(damage), name(std::move(weapon)), factor(boost) {}
    float GetDamageMultiplier() const override { return factor; }
    // The view points into this object, so it is valid only while the blast exists.
    std::string_view GetDamageWeaponName() const override { return name; }

private:
    std::string name;
    float factor;
};

class DamageIntakeTest : public Testing::CombatFixture {
public:
    // The step runs the first frame, which sets health to 100 of 100. Tests therefore change
    // health and factors after this call, not before.
    Character& Alive(const std::string& name = "Victim")
    {
        Character& character = MakeCharacter(name, {0, 0, 0});
        Step();
        return character;
    }
};

} // namespace

TEST_F(DamageIntakeTest, AHitFollowsTheStepsOfTheDamageRules)
{
    struct Case {
        const char* Name;
        int Health;
        float Multiplier;
        bool Shield;
        int Damage;
        bool Zone;
        int ExpectedHealth;
        std::vector<std::string> Expected;
    };
    // Halving 25 gives 12.5, cut to 12, so 100 falls to 88. A factor of -1 turns 20 into -20, and
    // 90 + 20 stops at the maximum of 100. A hit of zero still raises both events, a shielded one
    // raises none, and a kill reports the full damage of 80 even though only 30 was left.
    const Case cases[] = {
        {"zero damage", 100, 1.0f, false, 0, false, 100, {"health 100 -> 100", "damage 0"}},
        {"shielded", 100, 1.0f, true, 40, false, 100, {}},
        {"shielded from the zone", 100, 1.0f, true, 40, true, 100, {}},
        {"halved and truncated", 100, 0.5f, false, 25, false, 88, {"health 100 -> 88", "damage 12"}},
        {"the zone is not halved", 100, 0.5f, false, 25, true, 75, {"health 100 -> 75", "damage 25"}},
        {"exact kill", 30, 1.0f, false, 30, false, 0, {"health 30 -> 0", "damage 30", "dead"}},
        {"more than is left", 30, 1.0f, false, 80, false, 0, {"health 30 -> 0", "damage 80", "dead"}},
        {"a negative factor heals, up to the maximum",
         90,
         -1.0f,
         false,
         20,
         false,
         100,
         {"health 90 -> 100", "damage -20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Character& victim = Alive();
        victim.SetHealth(c.Health);
        victim.SetDamageMultiplier(c.Multiplier);
        victim.SetShieldState(c.Shield);
        Testing::FixedDamage plain(c.Damage);
        Testing::ZoneTick zone(c.Damage);
        // Created after the setters, so that only the hit itself is recorded.
        Journal journal(victim);
        // The cast gives both arms one base type, so the chosen source is passed by reference as
        // itself.
        victim.TakeDamage(c.Zone ? static_cast<IDamageable&>(zone) : plain);
        EXPECT_EQ(victim.GetHealth(), c.ExpectedHealth);
        EXPECT_EQ(journal.Lines, c.Expected);
        // In these rows health 0 is reached only by a hit, so it stands for death, which also
        // switches the scene object off.
        EXPECT_EQ(victim.IsDead, c.ExpectedHealth == 0);
        EXPECT_EQ(victim.GetSceneObject()->IsActiveSelf(), c.ExpectedHealth != 0);
    }
}

TEST_F(DamageIntakeTest, ASecondHitAfterDeathIsIgnored)
{
    Character& victim = Alive();
    Testing::FixedDamage lethal(500);
    Journal journal(victim);
    victim.TakeDamage(lethal);
    // The victim is already dead: no health, damage or death line may be added, or a kill would
    // count twice.
    victim.TakeDamage(lethal);
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"health 100 -> 0", "damage 500", "dead"}));
}

TEST_F(DamageIntakeTest, MaximumAndHealthKeepTheirBounds)
{
    struct Case {
        const char* Name;
        int Maximum;
        int Health;
        int ExpectedMaximum;
        int ExpectedHealth;
    };
    // The maximum is set before the health, so the new bound already applies: 500 against a
    // maximum of 120 leaves 120. Setting health to -5 leaves 0 but does not kill, unlike a hit
    // that takes health to 0.
    const Case cases[] = {
        {"a maximum below 100 is 100", 50, 100, 100, 100},
        {"a higher maximum leaves health alone", 150, 100, 150, 100},
        {"heals stop at the maximum", 120, 500, 120, 120},
        {"health stops at 0 without a death", 120, -5, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Character& character = Alive();
        character.SetMaxHealth(c.Maximum);
        character.SetHealth(c.Health);
        EXPECT_EQ(character.GetMaxHealth(), c.ExpectedMaximum);
        EXPECT_EQ(character.GetHealth(), c.ExpectedHealth);
        EXPECT_FALSE(character.IsDead);
    }
}

TEST_F(DamageIntakeTest, ALoweredMaximumTakesHealthDownWithIt)
{
    Character& character = Alive();
    character.SetMaxHealth(150);
    character.SetHealth(150);
    std::vector<std::string> order;
    // Added after the set-up, so the two raises to 150 are not in the list.
    character.OnMaxHealthChanged.Add([&](int, int current) { order.push_back("max " + std::to_string(current)); });
    character.OnHealthChanged.Add([&](int, int current) { order.push_back("health " + std::to_string(current)); });
    // Health of 150 no longer fits under 125 and is cut to it. The maximum is announced first, so
    // a health listener already finds the new bound.
    character.SetMaxHealth(125);
    EXPECT_EQ(character.GetHealth(), 125);
    EXPECT_EQ(order, (std::vector<std::string>{"max 125", "health 125"}));
}

TEST_F(DamageIntakeTest, AtTheFirstFrameEveryCharacterHasAHundredOfAHundred)
{
    // Not made through Alive, whose step would raise these events before the listeners are added.
    Character& character = MakeCharacter("Fresh", {0, 0, 0});
    std::vector<std::string> order;
    character.OnMaxHealthChanged.Add([&](int previous, int current) {
        order.push_back("max " + std::to_string(previous) + " -> " + std::to_string(current));
    });
    character.OnHealthChanged.Add([&](int previous, int current) {
        order.push_back("health " + std::to_string(previous) + " -> " + std::to_string(current));
    });
    Step();
    // Both values start at 0, and the maximum has to rise first, or there would be no room for the
    // health.
    EXPECT_EQ(order, (std::vector<std::string>{"max 0 -> 100", "health 0 -> 100"}));
    EXPECT_EQ(character.LeaveType, "normal");
}

TEST_F(DamageIntakeTest, RespawnRestoresHealthBeforeAnnouncingTheSpawn)
{
    Character& character = Alive();
    Testing::FixedDamage lethal(100);
    character.TakeDamage(lethal);
    ASSERT_FALSE(character.GetSceneObject()->IsActiveSelf());
    // Starts after the death, so the list holds only what the respawn raises.
    Journal journal(character);
    character.Respawn({3, 0, 4});
    // Whoever listens for the spawn finds the character at full health already.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"health 0 -> 100", "spawned"}));
    EXPECT_FALSE(character.IsDead);
    EXPECT_TRUE(character.GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(character.GetTransform().GetPosition(), Engine::Vector3(3, 0, 4));
}

TEST_F(DamageIntakeTest, KillsGoToTheOwnerOfTheKillingSource)
{
    struct Case {
        const char* Name;
        bool OwnedByKiller;
        bool OwnedByVictim;
        int KillerKills;
        int VictimKills;
    };
    // A kill with one's own blast counts as a kill and as a death for the same character. The zone
    // has no owner, so only the death is counted.
    const Case cases[] = {
        {"a weapon's kill", true, false, 1, 0},
        {"the zone counts for nobody", false, false, 0, 0},
        {"one's own blast", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both are made anew for each row, so the counters start from zero.
        Character& killer = MakeCharacter("Killer", {5, 0, 0});
        Character& victim = MakeCharacter("Victim", {0, 0, 0});
        Step();
        // 1000 is far above the starting health of 100, so a single hit kills.
        Testing::OwnedDamage owned(1000);
        Testing::ZoneTick zone(1000);
        if (c.OwnedByKiller || c.OwnedByVictim) {
            // Credit follows the owner's scene object, not the object that deals the damage.
            owned.SetOwner(c.OwnedByKiller ? killer.GetSceneObject() : victim.GetSceneObject());
        }
        victim.TakeDamage(c.OwnedByKiller || c.OwnedByVictim ? static_cast<IDamageable&>(owned) : zone);
        EXPECT_EQ(killer.PlayerInfo->Kills, c.KillerKills);
        EXPECT_EQ(killer.PlayerInfo->Deaths, 0);
        EXPECT_EQ(victim.PlayerInfo->Kills, c.VictimKills);
        EXPECT_EQ(victim.PlayerInfo->Deaths, 1);
    }
}

TEST_F(DamageIntakeTest, DestroyerBlastsCarryTheShotBoostOfTheWeaponHeldNow)
{
    struct Case {
        const char* Weapon;
        int Damage;
        float Multiplier;
        float Boost;
        int ExpectedLoss;
    };
    // The second row fixes the order of the steps: 15 * 0.5 is cut to 7, and 7 * 1.5 to 10.
    // Without the first cut it would be 11.25 and so 11; with the boost applied first, 22 * 0.5
    // would also give 11.
    const Case cases[] = {
        {"Destroyer", 15, 1.0f, 1.5f, 22}, // 22.5 truncated
        {"Destroyer", 15, 0.5f, 1.5f, 10}, // 7 after the factor, then 10.5
        {"Quadzooka", 15, 1.0f, 1.5f, 15}, // no boost for another weapon
        {"Destroyer", 15, 1.0f, 1.0f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Weapon) + " " + std::to_string(c.Damage));
        Character& victim = Alive();
        victim.SetDamageMultiplier(c.Multiplier);
        Blast blast(c.Damage, c.Weapon, c.Boost);
        victim.TakeDamage(blast);
        // Alive starts each victim at 100, so the difference is exactly what the blast took.
        EXPECT_EQ(100 - victim.GetHealth(), c.ExpectedLoss);
    }
}

TEST_F(DamageIntakeTest, ImmunitiesAreASetOfDamageTypes)
{
    Character& character = Alive();
    character.AddImmunity(DamageType::Fire);
    // The second add must not leave a duplicate, or one removal would not end the immunity.
    // Removing a type that is not in the list changes nothing.
    character.AddImmunity(DamageType::Fire);
    character.RemoveImmunity(DamageType::Poison);
    EXPECT_EQ(character.ImmunityList, std::vector<DamageType>{DamageType::Fire});
    EXPECT_TRUE(character.HasImmunity(DamageType::Fire));
    EXPECT_FALSE(character.HasImmunity(DamageType::Poison));
    character.RemoveImmunity(DamageType::Fire);
    EXPECT_TRUE(character.ImmunityList.empty());
}

TEST_F(DamageIntakeTest, TheRepositoryFlagsAreCopiedAtTheFirstFrame)
{
    // The tuning data has to be there before the characters' first frame reads it.
    StartTuning();
    Character& pepper = MakeCharacter("Pepper", {0, 0, 0});
    pepper.Name = Development::CharacterName::Pepper;
    Character& maria = MakeCharacter("Maria", {2, 0, 0});
    maria.Name = Development::CharacterName::Maria;
    // The names are set before this step because the flags are chosen by name in the first frame.
    Step();
    EXPECT_TRUE(pepper.HaveFireImmunity);
    EXPECT_FALSE(pepper.HavePoisonImmunity);
    EXPECT_FALSE(maria.HaveFireImmunity);
    EXPECT_TRUE(maria.HavePoisonImmunity);
    // The flag and the list are separate: a set flag adds no entry to the list that HasImmunity
    // reads.
    EXPECT_FALSE(pepper.HasImmunity(DamageType::Fire)) << "only the immunity list spares a character";
}
