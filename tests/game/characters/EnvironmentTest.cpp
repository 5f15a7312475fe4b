// The arena's pieces in a fight: every bush hides and every prop breaks, with
// what the templates give them.
#include "tests/game/characters/EffectsFixture.h"

#include "engine/core/TemplateLibrary.h"
#include "game/characters/ArenaPieces.h"
#include "game/characters/DestroyableObject.h"
#include "game/characters/Grass.h"
#include "game/characters/InvisibilityZone.h"
#include "game/characters/ShakeAnimation.h"
#include "game/weapons/ProjectileWeapon.h"

using Development::Environment::DestroyableObject;

namespace {

class EnvironmentTest : public Testing::EffectsFixture {
public:
    // A plain box takes over the components of the prop template. The destroyable part exists only
    // after that copy, and the given health then replaces the one from the template.
    DestroyableObject& Prop(const Engine::Vector3& at, int health)
    {
        Engine::SceneObject& prop = MakeWall(at, {1.2f, 1.2f, 1.2f}, "DestroyableObject");
        prop.SetName("Prop");
        Development::Environment::ArenaPieces::CopyComponents(GetRuntime().Templates().Get("Environment/Prop"), prop);
        auto& destroyable = *prop.GetComponent<DestroyableObject>();
        destroyable.Health = health;
        return destroyable;
    }
};

} // namespace

TEST_F(EnvironmentTest, APropOfThirtyHitByAWeaponOfTwentyTakesFortyAndBreaks)
{
    // One hit of 20 would leave 10 of the 30, so the prop breaks only if the volley takes more
    // than the weapon's plain damage.
    WeaponSpec spec;
    spec.Damage = 20;
    Development::Weapons::ProjectileWeapon& weapon = Armed(spec);
    // Held by a Ref, which reads as null once the prop is destroyed; a raw pointer would dangle.
    Engine::Ref<DestroyableObject> prop = &Prop({0, 1, 5}, 30);
    FireVolley(weapon);
    // Gives the shots time to cover the 5 m to the prop.
    StepSeconds(0.5f);
    EXPECT_EQ(prop.Get(), nullptr) << "broken and gone";
    EXPECT_NE(GetRuntime().Find("Debris(Clone)"), nullptr) << "its burst of splinters";
    const Engine::SceneObject* remains = GetRuntime().Find("PropRemains(Clone)");
    ASSERT_NE(remains, nullptr);
    // The prop's centre was at height 1, but its remains lie on the ground.
    EXPECT_FLOAT_EQ(remains->GetTransform().GetPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(remains->GetTransform().GetPosition().z, 5.0f);
}

TEST_F(EnvironmentTest, APropShakesAtEachHitAndBreaksOnlyOnce)
{
    DestroyableObject& prop = Prop({0, 1, 5}, 60);
    Frame();
    prop.ApplyDamage(10);
    EXPECT_EQ(prop.Health, 50);
    EXPECT_TRUE(prop.GetComponent<Development::Environment::ShakeAnimation>()->IsPlaying());
    // Takes the remaining 50 to 0. The repeat hits a prop already destroyed, so health stays at 0
    // and no second set of remains appears.
    prop.ApplyDamage(50);
    prop.ApplyDamage(50);
    EXPECT_TRUE(prop.IsDestroyed());
    EXPECT_EQ(prop.Health, 0);
    // The prop counts as destroyed at once, but the search for it comes only after another frame.
    Frame();
    EXPECT_EQ(GetRuntime().FindObjectsOfType<Development::Environment::DestroyableObject>().size(), 0u);
    EXPECT_EQ(CountObjectsNamed("PropRemains(Clone)"), 1);
}

TEST_F(EnvironmentTest, EveryBushOfAnArenaHidesAndEveryPropBreaks)
{
    GetRuntime().LoadScene("DM_Canyon");
    Frame();
    const auto zones = GetRuntime().FindObjectsWithTag("HideZone");
    const auto props = GetRuntime().FindObjectsWithTag("DestroyableObject");
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(zones.empty());
    ASSERT_FALSE(props.empty());
    for (const Engine::SceneObject* zone : zones) {
        EXPECT_NE(zone->GetComponent<Development::Environment::InvisibilityZone>(), nullptr) << zone->GetName();
        EXPECT_NE(zone->GetComponent<Development::Environment::Grass>(), nullptr) << zone->GetName();
    }
    for (const Engine::SceneObject* prop : props) {
        const auto* destroyable = prop->GetComponent<DestroyableObject>();
        // Stops here on null, since the next checks read through the pointer.
        ASSERT_NE(destroyable, nullptr) << prop->GetName();
        EXPECT_EQ(destroyable->Health, 60);
        EXPECT_NE(destroyable->EffectsOnDestroy.Get(), nullptr);
    }
}
