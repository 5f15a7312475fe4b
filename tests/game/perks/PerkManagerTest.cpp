// The perk manager: the perks on offer and the draws from them, where chosen
// perks go, the bots' choice, and the player's offers with their keys.
#include "tests/game/perks/PerkFixture.h"

#include "engine/core/Runtime.h"
#include "engine/platform/TestServices.h"
#include "game/characters/Character.h"
#include "game/characters/ShootController.h"
#include "game/match/Score.h"
#include "game/perks/IncreaseDamagePerk.h"
#include "game/perks/IncreaseMaxHealthPerk.h"
#include "game/perks/PerkManager.h"
#include "game/perks/PerkOffer.h"
#include "game/perks/RicochetPerk.h"
#include "game/weapons/ProjectileWeapon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Development::Characters::Character;
using Development::Perks::Perk;
using Development::Perks::PerkManager;
using Development::Perks::PerkOffer;
using Development::Weapons::ProjectileWeapon;

// Keeps the order of the input, so a caller comparing a random draw has to sort the result first.
std::vector<std::string> Names(const std::vector<Perk*>& perks)
{
    std::vector<std::string> names;
    for (const Perk* perk : perks) {
        names.push_back(perk->Name);
    }
    return names;
}

class PerkManagerTest : public Testing::PerkFixture {
protected:
    Character& Player(const std::string& weaponName = "Big Boy")
    {
        WeaponSpec spec;
        spec.Name = weaponName;
        spec.Boomerang = weaponName == "Rang";
        return ArmedPlayer(spec);
    }

    // Sets the flag of every perk in this manager and not just the named ones: a perk left out is
    // switched off, and an empty list switches off all of them. A misspelt name matches nothing
    // and raises no error.
    static void SetAvailable(PerkManager& perks, std::initializer_list<const char*> names)
    {
        for (const auto& perk : perks.Perks()) {
            perk->IsAvailable =
                std::any_of(names.begin(), names.end(), [&perk](const char* n) { return perk->Name == n; });
        }
    }

    // Sets the level directly, without earning score, and can jump over several levels at once.
    static void RaiseLevel(Character& character, int level)
    {
        character.GetComponent<Development::Match::Score>()->SetCurrentLvl(level);
    }
};

// Both lists are compared as vectors, so the order of the perks and abilities is checked along
// with their names. The bot with the boomerang has the same list without the ammo perk: 6 - 1 = 5.
TEST_F(PerkManagerTest, TheOfferListHoldsTheTunedPerksAndAmmoForAnyWeaponButTheBoomerang)
{
    StartPerkTuning();
    Character& player = Player();
    std::vector<std::string> names;
    for (const auto& perk : Perks(player).Perks()) {
        names.push_back(perk->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Increase Speed", "Increase health", "Increase damage",
                                               "Increase projectile range", "Reduce reload time", "Additional ammo"}));
    EXPECT_EQ(Perks(player).Abilities(), (std::vector<Development::AbilityName>{Development::AbilityName::Dynamite,
                                                                                Development::AbilityName::Speedster,
                                                                                Development::AbilityName::ShotBoost}));
    Character& thrower = ArmedBot(
        [] {
            WeaponSpec s;
            s.Name = "Rang";
            s.Boomerang = true;
            return s;
        }(),
        {5, 0, 0});
    EXPECT_EQ(Perks(thrower).PerkCount(), 5);
}

// Offers never hold an unavailable perk nor one kind twice; with fewer
// available kinds than places they are shorter, and with none empty.
TEST_F(PerkManagerTest, OffersDrawDifferentAvailablePerks)
{
    StartPerkTuning();
    PerkManager& perks = Perks(Player());
    std::set<std::string> seen;
    // The draws are random, so many are needed before every kind can be expected. With three of
    // six drawn evenly, a given kind would be missing from half of the offers, and missing from
    // all 300 is practically impossible.
    for (int draw = 0; draw < 300; ++draw) {
        const std::vector<Perk*> offer = perks.GetRandomPerks(3);
        ASSERT_EQ(offer.size(), 3u);
        // A set of pointers drops repeats, so a perk offered twice would make it smaller than
        // three.
        const std::set<Perk*> distinct(offer.begin(), offer.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (const Perk* perk : offer) {
            EXPECT_TRUE(perk->IsAvailable);
            seen.insert(perk->Name);
        }
    }
    EXPECT_EQ(seen.size(), 6u) << "every available kind comes up";

    SetAvailable(perks, {"Increase damage", "Additional ammo"});
    for (int draw = 0; draw < 50; ++draw) {
        // Three are asked for but only two are available, so the offer has two. Sorting removes
        // the random order before the comparison.
        std::vector<std::string> offer = Names(perks.GetRandomPerks(3));
        std::sort(offer.begin(), offer.end());
        EXPECT_EQ(offer, (std::vector<std::string>{"Additional ammo", "Increase damage"}));
    }
    SetAvailable(perks, {});
    EXPECT_TRUE(perks.GetRandomPerks(3).empty());
}

// The order of the steps matters: the repositories are made, the configuration is set and fetched,
// and only then is the player spawned, since its manager settles availability at that point. Two
// of the six kinds are off, so each offer of three comes from the remaining four.
TEST_F(PerkManagerTest, AvailabilityFollowsTheRepositoryWhenTheManagerIsMade)
{
    StartPerkTuning();
    Platform().RemoteConfig().SetAll(R"({"Perk_PerkAvailable_02": false, "Perk_PerkAvailable_05": false})");
    Platform().RemoteConfig().Fetch();
    PerkManager& perks = Perks(Player());
    for (int draw = 0; draw < 100; ++draw) {
        for (const std::string& name : Names(perks.GetRandomPerks(3))) {
            EXPECT_NE(name, "Increase Speed");
            EXPECT_NE(name, "Increase damage");
        }
    }
}

// The player's weapon perks go to its one weapon besides the ability weapons.
TEST_F(PerkManagerTest, ThePlayersWeaponPerkNeedsExactlyOneWeaponBesidesTheAbilityWeapons)
{
    Character& player = Player();
    // Taken while this weapon is in hand, because WeaponOf would return the dynamite or the extra
    // weapon later on.
    ProjectileWeapon& main = WeaponOf(player);
    Development::Perks::IncreaseDamagePerk damage;
    damage.Percent = 100;
    WeaponSpec dynamite;
    dynamite.Name = "Dynamite";
    // Putting the dynamite in hand and switching back leaves the player with both weapons. The
    // dynamite counts as an ability weapon, so the main one is still the only candidate for the
    // perk.
    Shooting(player).SetCurrentWeapon(&MakeWeapon(dynamite));
    Shooting(player).SetCurrentWeapon(&main);
    Perks(player).ChoosePerk(damage);
    // 100 percent on top of the default damage of 10 gives 20.
    EXPECT_EQ(main.BaseDamage(), 20);

    // A second ordinary weapon makes the target ambiguous, so the same perk that worked above now
    // throws. The one recorded choice is the earlier one.
    Shooting(player).SetCurrentWeapon(&MakeWeapon(WeaponSpec{}));
    EXPECT_THROW(Perks(player).ChoosePerk(damage), std::logic_error);
    EXPECT_EQ(Perks(player).SelectedPerks().size(), 1u) << "a choice that cannot be applied is not recorded";
}

// Unlike the player's, a bot's weapon perk goes to whatever it holds. The volley comes before the
// perk so that there are pooled projectiles to check; with an empty pool the loop would check
// nothing.
TEST_F(PerkManagerTest, ABotsPerksGoToItsWeaponInHandAndItsPool)
{
    Character& bot = ArmedBot(WeaponSpec{}, {3, 0, 0});
    ProjectileWeapon& weapon = WeaponOf(bot);
    FireVolley(weapon);
    Development::Perks::RicochetPerk ricochet;
    Perks(bot).ChoosePerk(ricochet);
    for (const auto* projectile : Pooled(weapon)) {
        EXPECT_TRUE(projectile->Ricochet);
    }
    Development::Perks::IncreaseMaxHealthPerk health;
    health.Health = 20;
    Perks(bot).ChoosePerk(health);
    EXPECT_EQ(bot.GetMaxHealth(), 120);
    // The comparison is by address and in order of choice: the manager keeps pointers to the
    // caller's perks, which must therefore outlive their use.
    EXPECT_EQ(Perks(bot).SelectedPerks(), (std::vector<Perk*>{&ricochet, &health}));
}

// Bots take any perk of the whole list, switched off or not.
TEST_F(PerkManagerTest, TakePerkChoosesByPlaceInTheWholeList)
{
    Character& bot = ArmedBot(WeaponSpec{}, {3, 0, 0});
    PerkManager& perks = Perks(bot);
    SetAvailable(perks, {});
    // Places count from zero, so 1 is the second perk of the list. With everything switched off a
    // random offer would be empty, yet this still works.
    perks.TakePerk(1);
    ASSERT_EQ(perks.SelectedPerks().size(), 1u);
    EXPECT_EQ(perks.SelectedPerks()[0]->Name, "Increase health");
    // PerkCount is one past the last valid place.
    EXPECT_THROW(perks.TakePerk(perks.PerkCount()), std::out_of_range);
}

// Until the bots choose for themselves, a bot takes a perk at each new level
// but the player's ability level (the configured 3).
TEST_F(PerkManagerTest, ABotTakesAPerkAtEachLevelButTheAbilityLevel)
{
    StartPerkTuning();
    Character& bot = ArmedBot(WeaponSpec{}, {3, 0, 0});
    // This one call lifts the bot from level 1 to 5, so the levels in between must each be handled
    // and not only the last. Level 3 gives no perk, which leaves 2, 4 and 5.
    bot.GetComponent<Development::Match::Score>()->AddScore(1300);
    EXPECT_EQ(bot.GetComponent<Development::Match::Score>()->CurrentLvl(), 5);
    EXPECT_EQ(Perks(bot).SelectedPerks().size(), 3u) << "levels 2, 4 and 5";
}

// Three projectiles a shot made five by a perk fan out evenly about the facing.
TEST_F(PerkManagerTest, MoreProjectilesFanOutEvenly)
{
    WeaponSpec spec;
    spec.ProjectilesPerShot = 3;
    spec.Magazine = 10;
    spec.LaneAngle = 10.0f;
    Character& player = ArmedPlayer(spec);
    ProjectileWeapon& weapon = WeaponOf(player);
    // Sets the count directly instead of choosing a perk, so only the spread of the shot is under
    // test. Neighbours stay 10 degrees apart around the middle one: (0 - 2) * 10 = -20 up to (4 -
    // 2) * 10 = 20.
    weapon.SetProjectileCount(5);
    FireVolley(weapon);
    std::vector<int> angles;
    for (const auto* projectile : Pooled(weapon)) {
        const Engine::Vector3 heading = projectile->GetTransform().Forward();
        // atan2 of x and z gives the angle away from the forward z axis, and 57.29578 turns
        // radians into degrees. Rounding to whole degrees removes float noise so that the angles
        // can be compared exactly.
        angles.push_back(static_cast<int>(std::lround(std::atan2(heading.x, heading.z) * 57.29578f)));
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<int>{-20, -10, 0, 10, 20}));
}

// The player's offers: one choice per level above 1 (perks only, as the match
// has no abilities to offer); keys 1 to 3 take an option.
TEST_F(PerkManagerTest, EachLevelAboveOneOpensAPerkOfferThatTheKeysChooseFrom)
{
    StartPerkTuning();
    Character& player = Player();
    auto& offer = *player.GetComponent<PerkOffer>();
    Frame();
    EXPECT_FALSE(offer.IsOpen()) << "level 1 owes nothing";
    // Going from level 1 to 3 owes two choices, which the rest of the test uses up one by one.
    RaiseLevel(player, 3);
    ASSERT_EQ(offer.Kind(), PerkOffer::OfferKind::Perks);
    EXPECT_EQ(offer.OptionCount(), 3);
    // Copied before the key press, because the choice replaces this offer with the next and its
    // second option may then be another perk.
    const std::string second(offer.OptionName(1));
    // Digit2 stands for the option at index 1. The key is held over a whole frame so that the
    // offer can see the press, then released so that it doesn't count for the next offer.
    Script().KeyDown(Engine::Key::Digit2);
    Frame();
    Script().KeyUp(Engine::Key::Digit2);
    ASSERT_EQ(Perks(player).SelectedPerks().size(), 1u);
    EXPECT_EQ(Perks(player).SelectedPerks()[0]->Name, second);
    EXPECT_TRUE(offer.IsOpen()) << "the next level's offer opens at once";
    offer.Choose(0);
    Frame();
    EXPECT_FALSE(offer.IsOpen());
    EXPECT_EQ(offer.ChoicesMade(), 2);
    // With both choices made there is no option left, so even index 0 is out of range.
    EXPECT_THROW(offer.Choose(0), std::out_of_range);
}

} // namespace
