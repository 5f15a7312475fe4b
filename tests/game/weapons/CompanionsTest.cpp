// A weapon's companions: sounds, muzzle flash, the projectiles' spin and
// impacts, and what goes when the weapon goes.
#include "tests/game/characters/CombatFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/render/ParticleEffect.h"
#include "game/characters/Character.h"
#include "game/weapons/DisableAfterTime.h"
#include "game/weapons/MuzzleFlash.h"
#include "game/weapons/ObjectRotation.h"
#include "game/weapons/ProjectileImpact.h"
#include "game/weapons/ProjectileWeapon.h"
#include "game/weapons/WeaponSounds.h"

using Development::Characters::Character;
using Development::Weapons::Pool;
using Development::Weapons::Projectile;
using Development::Weapons::ProjectileImpact;
using Development::Weapons::ProjectileWeapon;

namespace {

// Puts template weapons into the hands of fresh characters, fires them and looks at what
// accompanies the shots: sounds noted by the silent audio backend, the muzzle flash, the spin of a
// star and the sparks of an impact. Held makes the holder and the weapon and spawns the holder;
// after that a test fires volleys and steps time until the companion should have acted or come to
// rest. Impact pools are shared by name between weapons, so some tests compare pools across
// several holders.
class CompanionsTest : public Testing::CombatFixture {
public:
    // The backend is reached through a static and may still hold the plays of an earlier test,
    // which would spoil the counts.
    CompanionsTest() { Recorder().ClearPlays(); }

    static Engine::NullAudioBackend& Recorder()
    {
        // A cast to a reference throws std::bad_cast when another backend is running, so a wrong
        // setup fails here and not in a count.
        return dynamic_cast<Engine::NullAudioBackend&>(Engine::Audio::Backend());
    }
    // The weapon of the given template held by a fresh character; a player when asked.
    ProjectileWeapon& Held(const std::string& weapon, bool player, const Engine::Vector3& at = {})
    {
        Character& holder = MakeCharacter("Holder", at);
        // Decided before the weapon is made and the first step runs, so the companions that treat
        // players and bots differently find it in place.
        holder.IsPlayer = player;
        const Engine::SceneObject& original = GetRuntime().Templates().Get("Weapons/" + weapon);
        auto& held = *GetRuntime().Instantiate(original, &holder.GetTransform()).GetComponent<ProjectileWeapon>();
        held.GetTransform().SetLocalPosition({0, 1, 0});
        // The owner is set before the step, which gives the weapon its first frame as a held one;
        // only then is the holder spawned.
        held.SetOwner(holder.GetSceneObject());
        Step();
        Spawn(holder);
        return held;
    }
};

} // namespace

TEST_F(CompanionsTest, TheSoundsOfAWeaponFollowItsEvents)
{
    StartTuning();
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "the player" : "a bot");
        Recorder().ClearPlays();
        ProjectileWeapon& weapon = Held("Wesson", player);
        Character& target = MakeCharacter("Target", {0, 0, 4});
        Step();
        FireVolley(weapon);
        StepSeconds(0.3f);
        EXPECT_EQ(Recorder().CountPlays("shot_pistol"), 1);
        EXPECT_EQ(Recorder().CountPlays("hit"), 1) << "the target is a combatant";
        EXPECT_EQ(Recorder().CountPlays("impact"), 1);
        // Emptying the magazine is enough to raise the sound, without a step between. Only the
        // player hears it and the later reload; a bot empties and reloads in silence.
        weapon.SetCurrentBulletsInHolder(0);
        EXPECT_EQ(Recorder().CountPlays("no_ammo"), player ? 1 : 0);
        StepSeconds(2.0f);
        EXPECT_EQ(Recorder().CountPlays("reload"), player ? 1 : 0);
        weapon.GetComponent<Engine::AudioSource>()->SetEnabled(false);
        // The event is raised by hand, without a shot, so the count of 1 from the real volley must
        // stand.
        weapon.OnShoot.Raise(&weapon);
        EXPECT_EQ(Recorder().CountPlays("shot_pistol"), 1) << "a disabled source plays nothing";
        GetRuntime().Destroy(*weapon.GetOwner());
        GetRuntime().Destroy(*target.GetSceneObject());
        Step();
    }
}

TEST_F(CompanionsTest, TheMuzzleFlashesAtEveryVolley)
{
    StartTuning();
    ProjectileWeapon& weapon = Held("Big Boy", false);
    const auto* flash = weapon.GetSceneObject()->GetComponentInChildren<Development::Weapons::MuzzleFlash>();
    ASSERT_NE(flash, nullptr);
    const auto* effect = flash->GetComponent<Engine::ParticleEffect>();
    // At rest beforehand, so the life found after the volley can only come from it.
    EXPECT_FALSE(effect->IsPlaying());
    FireVolley(weapon);
    EXPECT_TRUE(effect->IsAlive());
}

TEST_F(CompanionsTest, AStarSpinsOnlyWhileItFlies)
{
    StartTuning();
    ProjectileWeapon& weapon = Held("Ruken", false);
    // The first pooled star is the one the volley will take, so it can be watched from rest into
    // flight.
    const Projectile& star = *weapon.GetPool()->First();
    const Engine::Transform& model =
        star.GetSceneObject()->GetComponentInChildren<Development::Weapons::ObjectRotation>(true)->GetTransform();
    const Engine::Quaternion resting = model.GetLocalRotation();
    Step(5);
    EXPECT_EQ(model.GetLocalRotation(), resting) << "free in its pool";
    FireVolley(weapon);
    const Engine::Vector3 before = model.Forward();
    Step();
    const float turned = Engine::Vector3::Angle(before, model.Forward());
    // 1080 degrees a second over one frame of 1/60 s is 18 degrees.
    EXPECT_NEAR(turned, 1080.0f / 60.0f, 0.5f);
}

TEST_F(CompanionsTest, ImpactsOfOneEffectShareAPoolThatGoesWithItsScene)
{
    StartTuning();
    ProjectileWeapon& pistol = Held("Wesson", false);
    MakeWall({0, 1, 3}, {6, 4, 0.5f});
    Step();
    const ProjectileImpact* impact = pistol.GetPool()->First()->GetComponent<ProjectileImpact>();
    ASSERT_NE(impact->GetPool(), nullptr);
    // Found by name, and the same object the projectile holds. The other weapon below, of a
    // different template, must end up with it too.
    EXPECT_EQ(impact->GetPool(), ProjectileImpact::FindPool("SparkImpactPool"));
    EXPECT_EQ(impact->GetPool()->Parent->GetName(), "SparkImpactPool");
    ProjectileWeapon& other = Held("Big Boy", false, {8, 0, 0});
    EXPECT_EQ(other.GetPool()->First()->GetComponent<ProjectileImpact>()->GetPool(), impact->GetPool());

    FireVolley(pistol);
    StepSeconds(0.2f);
    Engine::SceneObject* spark = impact->GetPool()->GetPool()[0].Get();
    ASSERT_TRUE(spark->IsActiveInHierarchy()) << "a spark where the shot struck";
    // The wall is centred at z 3 and 0.5 thick, so its near face lies at 3 - 0.25 = 2.75, and its
    // outward direction is -z.
    EXPECT_NEAR(spark->GetTransform().GetPosition().z, 2.75f, 0.2f);
    EXPECT_NEAR(spark->GetTransform().Forward().z, -1.0f, 1e-3f) << "facing out of the wall";
    StepSeconds(0.6f);
    EXPECT_FALSE(spark->IsActiveInHierarchy()) << "back in its pool";

    // From here on only the name is asked for: the pool and the spark seen above belonged to the
    // scene that is left.
    GetRuntime().LoadScene("DM_Farm");
    Step();
    EXPECT_EQ(ProjectileImpact::FindPool("SparkImpactPool"), nullptr) << "the pool went with its scene";
}

TEST_F(CompanionsTest, AnImpactPoolHasRoomBeforeTheFirstHitAndGrowsWithItsProjectiles)
{
    StartTuning();
    ProjectileWeapon& pistol = Held("Wesson", false);
    const Pool<Engine::SceneObject>& sparks = *pistol.GetPool()->First()->GetComponent<ProjectileImpact>()->GetPool();
    ASSERT_EQ(sparks.GetPool().size(), static_cast<size_t>(ProjectileImpact::MinimumImpacts));
    for (const auto& spark : sparks.GetPool()) {
        EXPECT_FALSE(spark->IsActiveInHierarchy()) << "made ahead, resting";
    }
    MakeWall({0, 1, 3}, {6, 4, 0.5f});
    // The pause of 0.4 s lets a shot strike before the next one. Four hits must be served by the
    // sparks made ahead.
    for (int volley = 0; volley < 4; ++volley) {
        FireVolley(pistol);
        StepSeconds(0.4f);
    }
    EXPECT_EQ(sparks.GetPool().size(), static_cast<size_t>(ProjectileImpact::MinimumImpacts)) << "no hit made one";

    // Projectiles made with the effect bring an impact each once they outnumber the minimum.
    size_t projectiles = pistol.GetPool()->GetPool().size();
    // Adds holders 2 units apart until the projectiles together outnumber the minimum. The last
    // weapon may overshoot it by several, so the pool is compared with the sum and not with the
    // minimum plus one.
    for (int i = 0; projectiles <= static_cast<size_t>(ProjectileImpact::MinimumImpacts); ++i) {
        projectiles += Held("Big Boy", false, {8.0f + 2.0f * static_cast<float>(i), 0, 0}).GetPool()->GetPool().size();
    }
    EXPECT_EQ(sparks.GetPool().size(), projectiles);
}

TEST_F(CompanionsTest, AWeaponTakesItsProjectilesAlongWhenItGoes)
{
    WeaponSpec spec;
    spec.Range = 50.0f;
    Character& holder = MakeCharacter("Holder", {0, 0, 0});
    ProjectileWeapon& weapon = MakeWeapon(spec, &holder);
    Step();
    FireVolley(weapon);
    // The references turn null when their object is destroyed, which is how the end of both is
    // seen after the weapon is gone.
    const Engine::Ref<Projectile> flying(weapon.GetPool()->First());
    const Engine::Ref<Engine::SceneObject> holderObject(weapon.GetPool()->Parent.Get());
    // In flight the projectile hangs under nothing, so destroying the weapon would not take it
    // along by parentage; the weapon has to see to it.
    ASSERT_EQ(flying->GetTransform().GetParent(), nullptr);
    GetRuntime().Destroy(*weapon.GetSceneObject());
    Step();
    EXPECT_EQ(flying.Get(), nullptr);
    EXPECT_EQ(holderObject.Get(), nullptr);
}
