// The weapon core: damage with critical hits, the magazine, reloads, the
// statistics and the names.
#include "tests/game/characters/CombatFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/Random.h"
#include "game/characters/Character.h"
#include "game/shell/EventManager.h"
#include "game/tuning/WeaponDamageRepository.h"
#include "game/weapons/IExplosionWeapon.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/WeaponPreviewsRepository.h"

#include <stdexcept>
#include <vector>

using Development::Characters::Character;
using Development::Events::EventManager;
using Development::Weapons::ProjectileWeapon;
using Development::Weapons::Weapon;

namespace {

class ExplosionShare : public Engine::ComponentOf<ExplosionShare>, public Development::Weapons::IExplosionWeapon {
public:
    float GetDamagePercentage() const override { return Share; }
    float Share = 0.5f;
};

class WeaponCoreTest : public Testing::CombatFixture {
public:
    // A bare weapon: the rules of the base, without projectiles.
    Weapon& MakeBareWeapon(int magazine, float reloadTime)
    {
        Engine::SceneObject& object = GetRuntime().CreateObject("Bare Weapon");
        Engine::SceneObject& barrel = GetRuntime().CreateObject("Barrel", &object.GetTransform());
        Weapon& weapon = object.AddComponent<Weapon>();
        weapon.SetBarrel(&barrel);
        weapon.MaxBulletsInHolder = magazine;
        weapon.SetReloadTime(reloadTime);
        // The first frame fills the magazine from MaxBulletsInHolder, so the capacity has to be
        // set before this step. Callers then get a loaded weapon that is not reloading.
        Step();
        return weapon;
    }
};

} // namespace

TEST_F(WeaponCoreTest, OneHitRoundsOnceAfterTheCriticalStep)
{
    // The step list rounds a plain hit once: round(boost x base x Crit); an
    // explosive weapon's direct hit rounds its share first.
    struct Case {
        const char* Name;
        int Base;
        float Boost;
        float Crit;
        float Chance;
        float Share; // < 0: no explosion companion
        int Expected;
    };
    // The chances are 0, 1 or above 1, so no row depends on luck. Halves go to the even neighbour:
    // 10 x 1.25 = 12.5 gives 12. The fourth row tells one rounding from two: 5 x 1.5 x 1.5 = 11.25
    // gives 11, while rounding after the boost would give 8 x 1.5 = 12.
    const Case cases[] = {
        {"critical 10 x 1.5", 10, 1.0f, 1.5f, 1.0f, -1.0f, 15},
        {"critical 7.5 goes to the even 8", 5, 1.0f, 1.5f, 1.0f, -1.0f, 8},
        {"2.5 goes to the even 2", 5, 1.0f, 0.5f, 1.0f, -1.0f, 2},
        {"boost and critical rounded once: 11.25", 5, 1.5f, 1.5f, 1.0f, -1.0f, 11},
        {"a chance above 1 is always critical", 10, 1.0f, 2.0f, 3.0f, -1.0f, 20},
        {"no chance, no critical", 10, 1.0f, 2.0f, 0.0f, -1.0f, 10},
        {"the boost alone", 10, 1.25f, 2.0f, 0.0f, -1.0f, 12},
        {"explosive: 2.5 to the even 2, boost ignored", 5, 3.0f, 1.0f, 0.0f, 0.5f, 2},
        {"explosive and critical", 40, 1.0f, 1.5f, 1.0f, 0.25f, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::SceneObject& object = GetRuntime().CreateObject("Weapon");
        // The share belongs to the explosion and the direct hit keeps the rest: 40 x (1 - 0.25) =
        // 30, and the critical 1.5 makes it 45. A negative share leaves the component out, which
        // selects the plain rule with the boost.
        if (c.Share >= 0.0f) {
            object.AddComponent<ExplosionShare>().Share = c.Share;
        }
        Weapon& weapon = object.AddComponent<Weapon>();
        weapon.SetBaseDamage(c.Base);
        weapon.SetShotBoostMultiplier(c.Boost);
        weapon.Crit = c.Crit;
        weapon.CritChance = c.Chance;
        EXPECT_EQ(weapon.Damage(), c.Expected);
    }
}

TEST_F(WeaponCoreTest, WithoutAChanceNoRandomNumberIsDrawn)
{
    Weapon& weapon = MakeBareWeapon(6, 1.0f);
    weapon.SetBaseDamage(10);
    weapon.Crit = 3.0f;
    // The generator is shared, so earlier draws may already be counted; only the difference from
    // this point says anything about the weapon.
    const uint64_t before = Engine::Random::Shared().DrawCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(weapon.Damage(), 10);
    }
    EXPECT_EQ(Engine::Random::Shared().DrawCount(), before);
    // At 0.5 the result may be 10 or 30, so the value is dropped and only the single extra draw is
    // checked.
    weapon.CritChance = 0.5f;
    (void)weapon.Damage();
    EXPECT_EQ(Engine::Random::Shared().DrawCount(), before + 1) << "each read draws afresh";
}

TEST_F(WeaponCoreTest, TheMagazineClampsAndReportsWhatItStores)
{
    struct Case {
        int Set;
        int ExpectedStored;
        std::vector<int> ExpectedReports;
    };
    // The report depends on the requested number, not on the stored one: 99 is clamped to the 6
    // already there and is still reported, while a request for exactly 6 stays silent. Reports
    // carry the clamped amount, so -3 is reported as 0.
    const Case cases[] = {{-3, 0, {0}}, {99, 6, {6}}, {6, 6, {}}, {4, 4, {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Set);
        // The weapon of the first row is left empty and lives on while later rows step their
        // frames. Its handler refers to that row's own vector, so the reload is made long enough
        // that no refill is reported after the vector is gone.
        Weapon& weapon = MakeBareWeapon(6, 5.0f);
        ASSERT_EQ(weapon.CurrentBulletsInHolder(), 6);
        std::vector<int> reported;
        weapon.CurrentBulletInHolderChanged.Add([&reported](Weapon*, int amount) { reported.push_back(amount); });
        weapon.SetCurrentBulletsInHolder(c.Set);
        EXPECT_EQ(weapon.CurrentBulletsInHolder(), c.ExpectedStored);
        EXPECT_EQ(reported, c.ExpectedReports);
    }
}

TEST_F(WeaponCoreTest, AnEmptyMagazineReloadsOnItsOwnAndOnlyOnce)
{
    Weapon& weapon = MakeBareWeapon(6, 1.0f);
    int reloads = 0;
    weapon.OnReloaded.Add([&reloads](Weapon*) { ++reloads; });
    // Emptying the magazine is enough to start the reload; nothing here asks for it, and the state
    // is already visible before the next frame.
    weapon.SetCurrentBulletsInHolder(0);
    EXPECT_TRUE(weapon.IsReloading());
    EXPECT_TRUE(weapon.CantShoot());
    StepSeconds(0.5f);
    // A second request halfway must change nothing. The reload still runs at 0.5 + 0.45 = 0.95 s
    // and is over at 1.05 s; had this call restarted it, it would last until 1.5 s.
    weapon.StartReloadingProcess();
    StepSeconds(0.45f);
    EXPECT_TRUE(weapon.IsReloading());
    StepSeconds(0.1f);
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    // One more full reload time passes, so a second reload queued by the extra request would show
    // up in the count.
    StepSeconds(1.0f);
    EXPECT_EQ(reloads, 1);
}

TEST_F(WeaponCoreTest, AReloadOfNoTimeEndsAtItsFirstStep)
{
    Weapon& weapon = MakeBareWeapon(6, 0.0f);
    // A negative time is stored as zero.
    weapon.SetReloadTime(-1.0f);
    EXPECT_EQ(weapon.ReloadTime(), 0.0f);
    int reloads = 0;
    weapon.OnReloaded.Add([&reloads](Weapon*) { ++reloads; });
    // No frame is stepped after this call: with no time to wait, the refill and its event happen
    // inside the setter.
    weapon.SetCurrentBulletsInHolder(0);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    EXPECT_FALSE(weapon.IsReloading());
}

TEST_F(WeaponCoreTest, AWeaponComingBackEmptyStartsItsReloadAgain)
{
    Weapon& weapon = MakeBareWeapon(6, 1.0f);
    weapon.SetCurrentBulletsInHolder(0);
    StepSeconds(0.5f);
    // Half of the reload has passed when the object is switched off. The magazine must stay empty
    // meanwhile, and switching the object on again must start the full second from the beginning.
    weapon.GetSceneObject()->SetActive(false);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 0);
    weapon.GetSceneObject()->SetActive(true);
    EXPECT_TRUE(weapon.IsReloading());
    // A resumed reload would have ended by now, at 0.5 + 0.8 = 1.3 s. The fresh one needs the
    // further 0.3 s below to pass its one second.
    StepSeconds(0.8f);
    EXPECT_TRUE(weapon.IsReloading()) << "a fresh reload, not the rest of the old one";
    StepSeconds(0.3f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
}

TEST_F(WeaponCoreTest, ARespawnedOwnerGetsAFullMagazineAndNoDelays)
{
    Character& owner = MakeCharacter("Owner", {0, 0, 0});
    ProjectileWeapon& weapon = MakeWeapon({}, &owner);
    Step();
    weapon.SetCurrentBulletsInHolder(0);
    // Both things that can hold back a shot are set, a running reload and a shot delay, so that
    // the respawn has to clear each of them.
    weapon.CurrentShotDelay = 0.4f;
    ASSERT_TRUE(weapon.IsReloading());
    Character& stranger = MakeCharacter("Stranger", {4, 0, 0});
    // The spawn of another character must leave the weapon alone; only its owner's spawn resets
    // it.
    Spawn(stranger);
    EXPECT_TRUE(weapon.IsReloading());
    Spawn(owner);
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_EQ(weapon.CurrentShotDelay, 0.0f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    EXPECT_FALSE(weapon.CantShoot());
}

TEST_F(WeaponCoreTest, SettersReportAsTheyShould)
{
    Weapon& weapon = MakeBareWeapon(6, 1.0f);
    std::vector<int> damages;
    std::vector<float> ranges;
    weapon.DamageChanged.Add([&damages](Weapon*, int damage) { damages.push_back(damage); });
    weapon.OnRangeChanged.Add([&ranges](Weapon*, float range) { ranges.push_back(range); });
    // The damage setter is silent when the value stays the same, so two equal calls give one
    // report.
    weapon.SetBaseDamage(12);
    weapon.SetBaseDamage(12);
    // The range setter reports each call, even an equal one, so listeners must cope with repeated
    // values.
    weapon.SetRange(8.0f);
    weapon.SetRange(8.0f);
    EXPECT_EQ(damages, std::vector<int>{12});
    EXPECT_EQ(ranges, (std::vector<float>{8.0f, 8.0f}));
}

TEST_F(WeaponCoreTest, TotalDamageAddsAFreshDrawForEveryHit)
{
    Weapon& weapon = MakeBareWeapon(6, 1.0f);
    weapon.SetBaseDamage(7);
    // Raising the event by hand stands for a hit. The weapon adds its own Damage() for each one,
    // so no target is needed, and without a critical chance the sum is exactly 7 + 7.
    weapon.OnHit.Raise(&weapon, nullptr, {});
    weapon.OnHit.Raise(&weapon, nullptr, {});
    EXPECT_EQ(weapon.TotalDamage, 14);
}

TEST_F(WeaponCoreTest, StatisticsComeFromTheRepositoriesAtTheFirstFrame)
{
    StartTuning();
    WeaponSpec siege;
    siege.Name = "Siege";
    // Damage and range differ on purpose from the tuned 45 and 16, so the checks pass only if the
    // first frame replaces them.
    siege.Damage = 1;
    siege.Range = 1.0f;
    ProjectileWeapon& weapon = MakeWeapon(siege);
    WeaponSpec dynamite;
    // The exception to the rule above: this weapon keeps the range from its spec although the
    // repositories are running.
    dynamite.Name = "Dynamite";
    dynamite.Range = 7.5f;
    ProjectileWeapon& thrown = MakeWeapon(dynamite);
    Step();
    EXPECT_EQ(weapon.BaseDamage(), 45);
    EXPECT_EQ(weapon.Range(), 16.0f);
    EXPECT_EQ(weapon.MaxBulletsInHolder, 3);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 3);
    EXPECT_FLOAT_EQ(weapon.ReloadTime(), 2.2f);
    EXPECT_FLOAT_EQ(weapon.ShotDelay, 1.1f);
    EXPECT_EQ(weapon.CritChance, 0.0f);
    EXPECT_EQ(weapon.Force(), 42.0f);
    EXPECT_EQ(thrown.Range(), 7.5f) << "the dynamite's range is the ability's to set";
}

TEST_F(WeaponCoreTest, WithoutRepositoriesTheEditorValuesStand)
{
    WeaponSpec spec;
    spec.Name = "Siege";
    spec.Damage = 3;
    spec.Range = 5.0f;
    spec.Magazine = 2;
    // StartTuning is not called here, so the first frame finds no statistics and the values of the
    // spec must survive it.
    ProjectileWeapon& weapon = MakeWeapon(spec);
    Step();
    EXPECT_EQ(weapon.BaseDamage(), 3);
    EXPECT_EQ(weapon.Range(), 5.0f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2);
    EXPECT_EQ(weapon.Force(), 24.0f);
}

TEST_F(WeaponCoreTest, TheOpenLevelIsReadWhenTheHubAsks)
{
    StartTuning();
    WeaponSpec spec;
    spec.Name = "Destroyer";
    ProjectileWeapon& weapon = MakeWeapon(spec);
    Step();
    // The first frame loads the other statistics but not the level, which stays 0 until the event
    // is raised.
    EXPECT_EQ(weapon.AvailableFromLevel, 0);
    EventManager::OnWeaponOpenLevelGet.Raise();
    EXPECT_EQ(weapon.AvailableFromLevel, 9);
}

TEST_F(WeaponCoreTest, TwelveWeaponsHaveAMenuPicture)
{
    // The order matters: a weapon's place in this list is the index of its sprite. Siege is at
    // index 6 and must give Weapons/6.
    const std::vector<std::string> pictured{"Big Boy", "Coach",    "Wesson",    "Tesla", "Typer", "Quadzooka",
                                            "Siege",   "Colorado", "Destroyer", "Rowdy", "Rang",  "Pyromancer"};
    auto& previews =
        GetRuntime().CreateObject("Previews").AddComponent<Development::Weapons::WeaponPreviewsRepository>();
    for (size_t i = 0; i < pictured.size(); ++i) {
        previews.Sprites.push_back("Weapons/" + std::to_string(i));
    }
    Weapon& weapon = MakeBareWeapon(1, 0.0f);
    for (size_t i = 0; i < pictured.size(); ++i) {
        weapon.Name = pictured[i];
        EXPECT_EQ(weapon.GetPreview(), "Weapons/" + std::to_string(i));
    }
    // These names have no picture, and GetPreview must throw with the name in its message. The
    // failure line is reached only when nothing was thrown, and it does not stop the loop, so the
    // remaining names are still checked.
    for (const char* name : {"Ruken", "Harpoon", "Dynamite", "Hummer"}) {
        weapon.Name = name;
        try {
            (void)weapon.GetPreview();
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), std::string("No case for ") + name + " weapon");
        }
    }
}

TEST_F(WeaponCoreTest, ANewWeaponCarriesNoReloadFromBeforeItsFirstFrame)
{
    // Empty only until its first frame fills it: a reload started then would
    // refill its first empty magazine early.
    WeaponSpec spec;
    spec.Magazine = 6;
    spec.ReloadTime = 1.2f;
    ProjectileWeapon& weapon = MakeWeapon(spec);
    Step();
    EXPECT_FALSE(weapon.IsReloading());
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
    // The 1.2 s are spread over 6 bullets, one each 0.2 s. After 0.5 s the bullets due at 0.2 and
    // 0.4 s are in, which makes 2; a leftover reload would add to that. After 1.3 s all 6 are
    // back.
    weapon.SetCurrentBulletsInHolder(0);
    StepSeconds(0.5f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 2) << "one bullet each 0.2 s, nothing more";
    StepSeconds(0.8f);
    EXPECT_EQ(weapon.CurrentBulletsInHolder(), 6);
}
