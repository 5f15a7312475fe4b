// Blasts, damage over time and damage zones through real frames, with the
// game's weapon and zone templates and its tuning tables.
#include "tests/game/characters/EffectsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "engine/physics/Contact.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterFx.h"
#include "game/characters/ShootController.h"
#include "game/weapons/BlastRing.h"
#include "game/weapons/CollisionExplosion.h"
#include "game/weapons/ExplosionWeapon.h"
#include "game/weapons/PeriodicDamage.h"
#include "game/weapons/PeriodicDamageBody.h"
#include "game/weapons/PeriodicDamageWeapon.h"
#include "game/weapons/PeriodicDamageZone.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/Puddle.h"
#include "game/weapons/repositories/ExplosionRepository.h"
#include "game/weapons/repositories/PeriodicDamageRepository.h"

#include <string>

using Development::DamageType;
using Development::Characters::Character;
using Development::Weapons::CollisionExplosion;
using Development::Weapons::PeriodicDamageBody;
using Development::Weapons::PeriodicDamageZone;
using Development::Weapons::ProjectileWeapon;
using Engine::Vector3;
using Testing::DamageLog;

namespace {

// Sets off blasts, damage-over-time effects and damage zones in a running scene and reads the
// outcome from a DamageLog, which tells how often and for how much a character was hurt. Where
// tuned templates take part, the tuning goes first; then shooters and victims are spawned and made
// ready, and the log is opened before the damage that is to be counted. Some shots really fly,
// while other tests call the blast, the effect or the impact by hand, so that place and moment are
// exact. Time moves on only through the frame and second stepping calls.
class AreaDamageTest : public Testing::EffectsFixture {
public:
    // The tuning tables, with these remote values over their defaults.
    void Tune(const std::string& json = "{}")
    {
        // The values are set first and then fetched, and weapons or zones are made only after
        // that. The default "{}" overrides nothing, so the tables keep their own numbers.
        StartTuning();
        // A fatal assertion leaves only this helper: if the JSON is refused, the calling test goes
        // on, already marked as failed, and without the fetch.
        ASSERT_TRUE(Platform().RemoteConfig().SetAll(json));
        Platform().RemoteConfig().Fetch();
    }
    // A character at `at` facing +z with the weapon of that template in hand.
    ProjectileWeapon& Gunner(const std::string& weapon, const Vector3& at = {})
    {
        Character& holder = SpawnTarget(at);
        Shooting(holder).SetCurrentWeapon(
            GetRuntime().Templates().Get("Weapons/" + weapon).GetComponent<ProjectileWeapon>());
        // Read back from the shooting controller, because the component handed over above belongs
        // to the template and has no holder.
        return *Shooting(holder).GetProjectileWeapon();
    }
    static Character& HolderOf(const ProjectileWeapon& weapon) { return *weapon.GetOwner()->GetComponent<Character>(); }
    // Gives the blast of the first pooled projectile, so a test can read its numbers or explode it
    // without a flight. The projectile may still be resting; whoever calls Explode on it activates
    // its object first.
    static CollisionExplosion& BlastOf(const ProjectileWeapon& weapon)
    {
        return *weapon.GetPool()->First()->GetComponent<CollisionExplosion>();
    }
    // A zone from its template, laid on the ground at `at` by `owner`.
    PeriodicDamageZone& Zone(const char* name, const Vector3& at, Character& owner)
    {
        // Only x and z of `at` count. The height is the one puddles use for their zones, so a zone
        // laid by hand lies where a thrown one would.
        Engine::SceneObject& made = GetRuntime().Instantiate(
            GetRuntime().Templates().Get(std::string("Effects/") + name),
            {at.x, Development::Weapons::Puddle::ZoneHeight, at.z}, Engine::Quaternion::Identity());
        auto& zone = *made.GetComponent<PeriodicDamageZone>();
        // Set before any frame is stepped, so the zone knows whom to spare and whom to credit when
        // its ticks begin.
        zone.SetOwner(owner.GetSceneObject());
        return zone;
    }
    // A bare carrier of damage over time, with no weapon or collider: tests call AddPeriodicDamage
    // on it directly. Each tick is worth 2, and each call makes a new object, so keep the
    // reference when the same carrier must strike twice, as in the restart test.
    PeriodicDamageBody& Body(Character& owner, float duration, float delay, DamageType type = DamageType::Poison)
    {
        auto& body = GetRuntime().CreateObject("Flask").AddComponent<PeriodicDamageBody>();
        body.Duration = duration;
        body.Delay = delay;
        body.BaseDamage = 2;
        body.DamageType = type;
        body.SetOwner(owner.GetSceneObject());
        return body;
    }
};

} // namespace

TEST_F(AreaDamageTest, AnExplosiveWeaponSplitsItsDamageBetweenTheHitAndTheBlast)
{
    // A share of 0.25 takes 10 of the 40 for the blast and leaves 30 for the direct hit. With
    // radius 3 around a strike near z 6, the character 2 to the side is within reach and the one
    // at x 3.5 is not.
    Tune(R"({"Gun_Explosion_damage_02": 0.25, "Gun_Explosion_radius_02": 3})");
    ProjectileWeapon& rockets = Gunner("Quadzooka");
    Character& target = SpawnTarget({0, 0, 6});
    Character& beside = SpawnTarget({2, 0, 6});
    Character& outside = SpawnTarget({3.5f, 0, 6.5f});
    Ready({&HolderOf(rockets), &target, &beside, &outside});
    rockets.SetBaseDamage(40);
    EXPECT_EQ(rockets.Damage(), 30);
    EXPECT_EQ(BlastOf(rockets).BaseDamage(), 10);
    DamageLog log;
    rockets.Shoot();
    // Time enough for the rocket to cross the 6 units to the target. That target is logged twice,
    // 30 and 10, while its neighbour gets the 10 of the blast alone.
    StepSeconds(0.6f);
    EXPECT_EQ(log.TotalFor(target), 40) << "the direct hit and the blast";
    EXPECT_EQ(log.CountFor(target), 2);
    EXPECT_EQ(log.TotalFor(beside), 10);
    EXPECT_EQ(log.CountFor(outside), 0);
    EXPECT_EQ(log.CountFor(HolderOf(rockets)), 0);
    // A perk raising the damage moves both parts.
    rockets.SetBaseDamage(44);
    // 44 splits into 33 and 11. The loop looks at the whole pool, because each projectile carries
    // its own blast damage and a stale one would show only when its turn came.
    EXPECT_EQ(rockets.Damage(), 33);
    for (const auto& pooled : rockets.GetPool()->GetPool()) {
        EXPECT_EQ(pooled->GetComponent<CollisionExplosion>()->BaseDamage(), 11);
    }
}

TEST_F(AreaDamageTest, TheBlastShareIsKeptBetweenNothingAndAll)
{
    struct Case {
        double Share;
        // A share of 1.7 is cut to 1, so the blast can take the whole damage but never more, which
        // would leave a negative direct hit. 0.6 lies in range and passes unchanged.
        float Expected;
    };
    // (A share below 0 never comes through: the remote reader refuses it.)
    for (const Case& c : {Case{1.7, 1.0f}, Case{0.6, 0.6f}}) {
        SCOPED_TRACE(c.Share);
        Tune("{\"Gun_Explosion_damage_01\": " + std::to_string(c.Share) + "}");
        ProjectileWeapon& grenades = Gunner("Destroyer");
        Ready({&HolderOf(grenades)});
        EXPECT_FLOAT_EQ(grenades.GetComponent<Development::Weapons::ExplosionWeapon>()->GetDamagePercentage(),
                        c.Expected);
    }
}

// Destroyer: base 35, share 0.7. The blast is round(24.5) = 24 (halves to
// even), the direct hit round(10.5) = 10; the owner's shot boost multiplies a
// "Destroyer" blast and the result is truncated.
TEST_F(AreaDamageTest, BlastDamageByDistanceWithItsRoundingAndTheDestroyersBoost)
{
    struct Case {
        const char* Name;
        Vector3 Victim;
        // Does two jobs: a positive value is the shot boost, a negative one is no boost at all but
        // gives the height of the blast, with the boost left at 1.
        float Boost;
        int Expected; // 0: out of reach
    };
    // The reach includes its edge: 3.0 is hurt, 3.01 is not. It is measured in space, so a victim
    // 2 away on the ground under a blast 2.5 up is sqrt(4 + 6.25) = 3.2 away and spared. The
    // boosts give 24 x 1.5 = 36 and 24 x 1.3 = 31.2, cut to 31.
    const Case cases[] = {
        {"at the blast", {0, 0, 0}, 1.0f, 24},
        {"just inside the radius", {2.99f, 0, 0}, 1.0f, 24},
        {"on the radius", {3.0f, 0, 0}, 1.0f, 24},
        {"just outside", {3.01f, 0, 0}, 1.0f, 0},
        {"near on the ground, far in height", {2, 0, 0}, -2.5f, 0},
        {"boosted 1.5", {1, 0, 0}, 1.5f, 36},
        {"boosted 1.3", {1, 0, 0}, 1.3f, 31},
    };
    Tune();
    // The holder stands 20 units back, far from the blasts at the origin.
    ProjectileWeapon& grenades = Gunner("Destroyer", {0, 0, -20});
    Ready({&HolderOf(grenades)});
    EXPECT_EQ(grenades.Damage(), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Character& victim = SpawnTarget(c.Victim);
        Ready({&victim});
        grenades.SetShotBoostMultiplier(c.Boost > 0 ? c.Boost : 1.0f);
        CollisionExplosion& blast = BlastOf(grenades);
        // Switching the projectile off and on begins a new flight. Without it the blast of the
        // case before would still count as spent and the next Explode would do nothing.
        blast.GetSceneObject()->SetActive(false);
        blast.GetSceneObject()->SetActive(true);
        DamageLog log;
        blast.Explode({0, c.Boost < 0 ? -c.Boost : 0.0f, 0});
        // In the height case this second blast lies only 2 from the victim and would deal 24 if it
        // counted, so the expected 0 also proves that the first one used up the flight.
        blast.Explode({0, 0, 0}); // once per flight
        EXPECT_EQ(log.TotalFor(victim), c.Expected);
        EXPECT_LE(log.CountFor(victim), 1);
        // The victim goes and a frame passes before the next one is spawned, so no two cases share
        // the blast.
        GetRuntime().Destroy(*victim.GetSceneObject());
        Frame();
    }
}

TEST_F(AreaDamageTest, ABlastSparesItsOwnerAndTheDeadButNotTheImmune)
{
    Tune();
    ProjectileWeapon& grenades = Gunner("Destroyer");
    Character& dead = SpawnTarget({1, 0, 0});
    Character& immune = SpawnTarget({0, 0, 1});
    Ready({&HolderOf(grenades), &dead, &immune});
    Testing::FixedDamage lethal(1000);
    // Killed before the log is opened, so the lethal damage itself is not counted against the zero
    // expected below.
    dead.TakeDamage(lethal);
    immune.AddImmunity(DamageType::Simple);
    DamageLog log;
    BlastOf(grenades).GetSceneObject()->SetActive(true);
    // The blast is 0.5 from the holder, 0.5 from the immune one and about 1.1 from the dead one,
    // all well within radius 3. Whoever is spared is spared by rule and not by distance. Immunity
    // to Simple damage does not help: the full 24 arrives.
    BlastOf(grenades).Explode({0, 0, 0.5f});
    EXPECT_EQ(log.CountFor(HolderOf(grenades)), 0);
    EXPECT_EQ(log.CountFor(dead), 0);
    EXPECT_EQ(log.TotalFor(immune), 24);
}

TEST_F(AreaDamageTest, TheBlastShowsItsReachFromASharedPool)
{
    Tune();
    ProjectileWeapon& grenades = Gunner("Destroyer");
    Ready({&HolderOf(grenades)});
    CollisionExplosion& blast = BlastOf(grenades);
    ASSERT_NE(blast.GetPool(), nullptr);
    // The pools are kept by name for the runtime, and the blast must hold the very pool found
    // there, not one of its own.
    EXPECT_EQ(blast.GetPool(), CollisionExplosion::ExplosionsPools(GetRuntime()).Find("ExplosionExplosionPool"));
    blast.GetSceneObject()->SetActive(true);
    // Exploding 1.2 up shows that the effect keeps x and z but not the height: it is expected at
    // 0.5.
    blast.Explode({4, 1.2f, 7});
    Frame(12);
    Engine::SceneObject* effect = blast.GetPool()->First();
    ASSERT_TRUE(effect->IsActiveInHierarchy());
    EXPECT_EQ(effect->GetTransform().GetPosition(), (Vector3{4, 0.5f, 7})) << "on the ground, raised by the offset";
    const auto* ring = effect->GetComponentInChildren<Development::Weapons::BlastRing>();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->GetRadius(), 3.0f);
    StepSeconds(1.5f);
    EXPECT_FALSE(effect->IsActiveInHierarchy()) << "back in its pool";
    // Still one object: the effect was taken from the pool and returned, and no second one was
    // made for it.
    EXPECT_EQ(blast.GetPool()->GetPool().size(), 1u);
}

TEST_F(AreaDamageTest, DamageOverTimeTicksCeilOfDurationOverDelayTimesStartingOneDelayIn)
{
    struct Case {
        float Duration;
        float Delay;
        int Ticks;
    };
    // 5 / 0.5 gives 10 ticks, 5.2 / 0.5 = 10.4 rounds up to 11, and 1 / 0.4 = 2.5 up to 3. The
    // last tick may therefore fall after the duration: three ticks of 0.4 s end at 1.2 s, not 1.0.
    for (const Case& c : {Case{5.0f, 0.5f, 10}, Case{5.2f, 0.5f, 11}, Case{1.0f, 0.4f, 3}}) {
        SCOPED_TRACE(c.Duration);
        Character& shooter = SpawnTarget({-5, 0, 0});
        Character& victim = SpawnTarget({});
        Ready({&shooter, &victim});
        DamageLog log;
        Body(shooter, c.Duration, c.Delay).AddPeriodicDamage(*victim.GetSceneObject());
        // Stops at 0.9 of a delay and then at 1.1, which brackets the first tick: nothing on
        // contact, one after a full delay.
        StepSeconds(c.Delay * 0.9f);
        EXPECT_EQ(log.CountFor(victim), 0);
        StepSeconds(c.Delay * 0.2f);
        EXPECT_EQ(log.CountFor(victim), 1);
        // Two seconds beyond the duration leave room for a surplus tick to show up.
        StepSeconds(c.Duration + 2.0f);
        EXPECT_EQ(log.CountFor(victim), c.Ticks);
        GetRuntime().Destroy(*victim.GetSceneObject());
        GetRuntime().Destroy(*shooter.GetSceneObject());
        Frame();
    }
}

TEST_F(AreaDamageTest, AHitOfTheSameShooterRestartsTheEffectAndAnotherShootersRunsBeside)
{
    Character& first = SpawnTarget({-5, 0, 0});
    Character& second = SpawnTarget({5, 0, 0});
    Character& victim = SpawnTarget({});
    Ready({&first, &second, &victim});
    DamageLog log;
    // 2 s at 0.5 s make four ticks for one full run. The first shooter lands two in 1.2 s and,
    // once restarted, a full four again, 6 together; the second shooter's own run gives 4.
    PeriodicDamageBody& flask = Body(first, 2.0f, 0.5f);
    flask.AddPeriodicDamage(*victim.GetSceneObject());
    StepSeconds(1.2f);
    flask.AddPeriodicDamage(*victim.GetSceneObject()); // two ticks so far; four more from here
    Body(second, 2.0f, 0.5f).AddPeriodicDamage(*victim.GetSceneObject());
    StepSeconds(5.0f);
    int fromFirst = 0;
    int fromSecond = 0;
    for (const DamageLog::Hit& hit : log.Hits) {
        // The source of a logged hit is the effect itself, and its owner tells the two shooters
        // apart.
        const auto* effect = dynamic_cast<const Development::Weapons::PeriodicDamage*>(hit.Source);
        ASSERT_NE(effect, nullptr);
        fromFirst += effect->GetOwner() == first.GetSceneObject() ? 1 : 0;
        fromSecond += effect->GetOwner() == second.GetSceneObject() ? 1 : 0;
    }
    EXPECT_EQ(fromFirst, 6);
    EXPECT_EQ(fromSecond, 4);
    // One effect component for each shooter: the second hit of the first shooter reused the one
    // present. Both stay on the victim after their last tick.
    EXPECT_EQ(victim.GetSceneObject()->GetComponents<Development::Weapons::PeriodicDamage>().size(), 2u);
}

TEST_F(AreaDamageTest, ImmunitiesSpareTheTicksOfTheirKindOnly)
{
    struct Case {
        DamageType Immune;
        DamageType Ticking;
        bool Spared;
    };
    const Case cases[] = {
        {DamageType::Fire, DamageType::Fire, true},
        {DamageType::Poison, DamageType::Poison, true},
        {DamageType::Fire, DamageType::Poison, false},
        {DamageType::Poison, DamageType::Fire, false},
    };
    for (const Case& c : cases) {
        Character& shooter = SpawnTarget({-5, 0, 0});
        Character& victim = SpawnTarget({});
        Ready({&shooter, &victim});
        victim.AddImmunity(c.Immune);
        DamageLog log;
        // 1 s at 0.25 s makes four ticks, the last at 1.0 s, so stepping 1.5 s covers the whole
        // run.
        Body(shooter, 1.0f, 0.25f, c.Ticking).AddPeriodicDamage(*victim.GetSceneObject());
        StepSeconds(1.5f);
        EXPECT_EQ(log.CountFor(victim), c.Spared ? 0 : 4);
        // Asked half a second after the last tick: a victim who was hurt still shows the effect, a
        // spared one does not.
        EXPECT_EQ(victim.GetComponent<Development::Characters::CharacterFx>()->IsShowing(c.Ticking), !c.Spared);
        GetRuntime().Destroy(*victim.GetSceneObject());
        GetRuntime().Destroy(*shooter.GetSceneObject());
        Frame();
    }
}

TEST_F(AreaDamageTest, AZoneTicksAtItsRhythmAndGoesAwayOnTime)
{
    Tune();
    Character& owner = SpawnTarget({-6, 0, 0});
    Character& victim = SpawnTarget({});
    Ready({&owner, &victim});
    DamageLog log;
    PeriodicDamageZone& puddle = Zone("AcidPuddle", {}, owner); // Colorado: 4 every 0.5 s for 3 s
    // Ticks at 0.5, 1.0, 1.5 and 2.0 s make 4 x 4 = 16. The stop at 2.2 s keeps clear of the ticks
    // on either side.
    StepSeconds(2.2f);
    EXPECT_EQ(log.CountFor(victim), 4);
    EXPECT_EQ(log.TotalFor(victim), 16);
    StepSeconds(1.0f);
    EXPECT_FALSE(puddle.GetSceneObject()->IsActiveInHierarchy());
    // The count is taken once the zone is gone, so the check does not depend on whether a tick
    // falls exactly at the 3 s end.
    const int atTheEnd = log.CountFor(victim);
    StepSeconds(2.0f);
    EXPECT_EQ(log.CountFor(victim), atTheEnd);
    EXPECT_TRUE(victim.GetComponent<Development::Characters::CharacterFx>() != nullptr);
}

TEST_F(AreaDamageTest, OverlappingZonesHurtOnceATickOnlyFromTheFirstEntered)
{
    Tune();
    Character& owner = SpawnTarget({-6, 0, 0});
    Character& victim = SpawnTarget({});
    Ready({&owner, &victim});
    PeriodicDamageZone& first = Zone("AcidPuddle", {}, owner);
    // Lets the victim enter the first zone before the others exist; otherwise the order of
    // entering would not be settled.
    Frame(2);
    Zone("FireZone", {0.3f, 0, 0}, owner);
    Zone("AcidPuddle", {-0.3f, 0, 0}, owner);
    DamageLog log;
    // Two periods of 0.5 s fit into 1.1 s. Three zones hurting side by side would give about six
    // hits.
    StepSeconds(1.1f);
    ASSERT_EQ(log.CountFor(victim), 2) << "one tick each 0.5 s, not one per zone";
    for (const DamageLog::Hit& hit : log.Hits) {
        EXPECT_EQ(hit.Source, &first);
    }
    first.GetSceneObject()->SetActive(false);
    log.Hits.clear();
    // Shorter than one period of 0.5 s, so a tick here shows that the next zone carries on in the
    // running rhythm. Fire comes because that zone was entered before the second puddle.
    StepSeconds(0.45f);
    ASSERT_EQ(log.CountFor(victim), 1) << "the next zone of the list takes over";
    EXPECT_EQ(log.Hits.front().Source->GetDamageType(), DamageType::Fire);
}

TEST_F(AreaDamageTest, AZoneSparesItsOwnerAndTheImmuneButTheDirectHitStillHurts)
{
    Tune();
    ProjectileWeapon& flames = Gunner("Pyromancer", {0, 0, -1});
    Character& immune = SpawnTarget({0, 0, 2});
    Ready({&HolderOf(flames), &immune});
    immune.AddImmunity(DamageType::Fire);
    // One zone lies under the shooter and one under the immune character, so both zeros come from
    // the rules for owners and immunities and not from standing outside.
    Zone("FireZone", {0, 0, -1}, HolderOf(flames));
    Zone("FireZone", {0, 0, 2}, HolderOf(flames));
    DamageLog log;
    StepSeconds(1.0f);
    EXPECT_EQ(log.CountFor(HolderOf(flames)), 0);
    EXPECT_EQ(log.CountFor(immune), 0);
    flames.Shoot();
    StepSeconds(0.3f);
    // At least, not exactly: the test leaves open how many flames of the shot land within 0.3 s.
    EXPECT_GE(log.TotalFor(immune), flames.BaseDamage()) << "a flame in the face is not a tick";
}

// The first zone a shooter's pool hands out lasts the tuned time, as every
// later one does.
TEST_F(AreaDamageTest, APooledZonesFirstLifeIsTheTunedOne)
{
    Tune(R"({"Gun_PeriodicDamage_duration_01": 1.0})");
    ProjectileWeapon& flasks = Gunner("Colorado");
    Ready({&HolderOf(flasks)});
    Frame(2);
    auto* puddle = flasks.GetPool()->First()->GetComponent<Development::Weapons::Puddle>();
    ASSERT_NE(puddle, nullptr);
    ASSERT_NE(puddle->GetPool(), nullptr);
    EXPECT_EQ(puddle->GetPool(),
              Development::Weapons::Puddle::PuddlePools(GetRuntime())
                  .Find(Development::Weapons::Puddle::PoolNameFor(*HolderOf(flasks).GetSceneObject())));
    // A contact made by hand with a single point, enough for Impact to place the zone. The null
    // stands for the object struck.
    Engine::Contact ground;
    ground.PointCount = 1;
    ground.Points[0].Position = {2, 0, 5};
    puddle->Impact(nullptr, ground);
    PeriodicDamageZone* zone = puddle->GetPool()->First();
    ASSERT_TRUE(zone->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_EQ(zone->GetTransform().GetPosition(), (Vector3{2, Development::Weapons::Puddle::ZoneHeight, 5}));
    EXPECT_EQ(zone->GetOwner(), HolderOf(flasks).GetSceneObject());
    // Just past the tuned 1 s and well short of the puddle's usual 3 s, so a first zone still
    // running on the untuned time would be caught here.
    StepSeconds(1.1f);
    EXPECT_FALSE(zone->GetSceneObject()->IsActiveInHierarchy());
}

TEST_F(AreaDamageTest, TuningThatWouldBreakTheRhythmOrTheReachIsRefusedWithAWarning)
{
    struct Case {
        const char* Json;
        const char* Key;
    };
    const Case cases[] = {
        {R"({"Gun_PeriodicDamage_delay_01": 0})", "Gun_PeriodicDamage_delay_01"},
        {R"({"Gun_PeriodicDamage_delay_02": -0.5})", "Gun_PeriodicDamage_delay_02"},
        {R"({"Gun_Explosion_radius_01": -2})", "Gun_Explosion_radius_01"},
        {R"({"Gun_Explosion_radius_02": -0.1})", "Gun_Explosion_radius_02"},
    };
    Tune();
    const auto* zones = Development::Weapons::Repositories::PeriodicDamageRepository::Instance();
    const auto* blasts = Development::Weapons::Repositories::ExplosionRepository::Instance();
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(blasts, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        // Cleared in each case, so that the single warning counted below belongs to this case's
        // value.
        GetLog().Clear();
        ASSERT_TRUE(Platform().RemoteConfig().SetAll(c.Json));
        Platform().RemoteConfig().Fetch();
        // The four defaults are compared whichever key was bad, so a refused value must not
        // disturb its neighbours either.
        EXPECT_EQ(zones->GetPeriodicDamage("Colorado").Delay, zones->ColoradoDefaultPuddleDelay);
        EXPECT_EQ(zones->GetPeriodicDamage("Pyromancer").Delay, zones->PyromancerFireDefaultDelay);
        EXPECT_EQ(blasts->GetExplosion("Destroyer").Radius, blasts->DestroyerDefaultRadius);
        EXPECT_EQ(blasts->GetExplosion("Quadzooka").Radius, blasts->QuadzookaDefaultRadius);
        EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
        EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Warning, c.Key));
    }
}

TEST_F(AreaDamageTest, AWeaponsBurningWithoutARhythmIsRefusedAndTheDefaultStands)
{
    ProjectileWeapon& weapon = MakeWeapon({});
    auto& burning = weapon.GetSceneObject()->AddComponent<Development::Weapons::PeriodicDamageWeapon>();
    // Set before the component has seen a frame: the frame below is where the zero is refused and
    // the projectiles get their share.
    burning.Delay = 0.0f;
    GetLog().Clear();
    Frame();
    EXPECT_EQ(burning.Delay, Development::Weapons::PeriodicDamageWeapon::DefaultDelay);
    EXPECT_EQ(GetLog().Count(Engine::LogLevel::Warning), 1);
    const auto* body = weapon.GetPool()->First()->GetComponent<PeriodicDamageBody>();
    ASSERT_NE(body, nullptr) << "its projectiles carry the burning";
    // The projectiles must receive the corrected delay, so the check has to come before the value
    // is handed on to them.
    EXPECT_EQ(body->Delay, Development::Weapons::PeriodicDamageWeapon::DefaultDelay);
}

TEST_F(AreaDamageTest, ANameTheTablesDoNotKnowIsReportedAtTheFirstFrame)
{
    ExpectErrors();
    Tune();
    ProjectileWeapon& weapon = MakeWeapon({});
    weapon.GetSceneObject()->AddComponent<Development::Weapons::ExplosionWeapon>().Name = "Spoon";
    Frame();
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "ExplosionWeapon"));
    EXPECT_EQ(weapon.GetPool()->First()->GetComponent<CollisionExplosion>(), nullptr) << "no blast to deal";
    Engine::SceneObject& laid = GetRuntime().CreateObject("Zone");
    // Asleep while it gets its name, because the zone looks the name up on waking: the error is
    // expected right after SetActive(true), with no frame between.
    laid.SetActive(false);
    laid.AddComponent<PeriodicDamageZone>().Name = "Spoon";
    GetLog().Clear();
    laid.SetActive(true);
    EXPECT_TRUE(GetLog().Contains(Engine::LogLevel::Error, "PeriodicDamageZone"));
}
