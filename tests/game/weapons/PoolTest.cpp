// The object pool: first free in creation order, growth by cloning the first
// pooled object with whatever was put on it at run time.
#include "tests/game/characters/CombatFixture.h"

#include "engine/core/ComponentOf.h"
#include "engine/core/LayerNames.h"
#include "game/weapons/Pool.h"
#include "game/weapons/Projectile.h"

#include <vector>

using Development::Weapons::Pool;
using Development::Weapons::Projectile;

namespace {

// What a perk may add to a pooled projectile at run time.
class Marker : public Engine::ComponentOf<Marker> {
public:
    int Strength = 1;

    // Lists the field under its name for the engine. The growth test relies on it: a clone must
    // come out with the 7 set on the original and not with the default 1.
    template <class F>
    static void Fields(F& f)
    {
        f("Strength", &Marker::Strength);
    }
};

// Tries the pool without a weapon around it, on a bare projectile template. An object counts as
// taken while it is active and as free once it is switched off, so the tests return one simply by
// deactivating it.
class PoolTest : public Testing::CombatFixture {
public:
    Projectile& MakeTemplate()
    {
        Engine::SceneObject& original = GetRuntime().Templates().Create("Pebble");
        return original.AddComponent<Projectile>();
    }
};

} // namespace

TEST_F(PoolTest, AFullPoolGrowsByACloneOfItsFirstObject)
{
    Pool<Projectile> pool(MakeTemplate(), 1, "PebblePool");
    std::vector<Projectile*> added;
    pool.OnObjectAdded.Add([&added](Projectile* projectile) { added.push_back(projectile); });
    ASSERT_EQ(pool.GetPool().size(), 1u);
    EXPECT_NE(pool.Parent.Get(), nullptr);
    EXPECT_EQ(pool.Parent->GetName(), "PebblePool");
    // Handing out an object the pool already has announces nothing; only growth does.
    Projectile* first = pool.GetObject();
    EXPECT_EQ(first, pool.First());
    EXPECT_TRUE(first->GetSceneObject()->IsActiveInHierarchy());
    EXPECT_TRUE(added.empty()) << "the objects of the construction are not announced";

    // The changes go to the pooled object and not to the template, so finding them on the second
    // one proves which of the two was cloned.
    first->SetProjectileLayer("Projectile");
    first->Ricochet = true;
    first->GetSceneObject()->AddComponent<Marker>().Strength = 7;
    // The first object is still active, so nothing is free and the pool of one has to grow.
    Projectile* second = pool.GetObject();
    ASSERT_NE(second, first);
    EXPECT_EQ(added, std::vector<Projectile*>{second});
    EXPECT_EQ(second->GetTransform().GetParent(), &pool.Parent->GetTransform());
    EXPECT_EQ(second->GetSceneObject()->GetLayer(), Engine::LayerNames::Index("Projectile"));
    EXPECT_TRUE(second->Ricochet);
    ASSERT_NE(second->GetComponent<Marker>(), nullptr) << "a component added at run time is cloned";
    EXPECT_EQ(second->GetComponent<Marker>()->Strength, 7);
}

TEST_F(PoolTest, TheFirstFreeObjectInCreationOrderIsTakenAgain)
{
    Pool<Projectile> pool(MakeTemplate(), 3, "PebblePool");
    Projectile* a = pool.GetObject();
    Projectile* b = pool.GetObject();
    Projectile* c = pool.GetObject();
    EXPECT_EQ(pool.GetPool().size(), 3u);
    // Freed in the opposite order to their creation: `a` must still come first, so the moment of
    // release plays no part.
    b->GetSceneObject()->SetActive(false);
    a->GetSceneObject()->SetActive(false);
    EXPECT_EQ(pool.GetObject(), a);
    EXPECT_EQ(pool.GetObject(), b);
    // All three are taken again, so the fourth request makes a new object instead of touching `c`.
    Projectile* grown = pool.GetObject();
    EXPECT_NE(grown, c);
    EXPECT_EQ(grown->GetSceneObject()->GetName(), a->GetSceneObject()->GetName() + "(Clone)") << "a clone of the first";
    EXPECT_EQ(pool.GetPool().size(), 4u);
}

TEST_F(PoolTest, WithItsFirstObjectGoneThePoolClonesTheTemplate)
{
    Projectile& original = MakeTemplate();
    original.Name = "";
    original.Gravity = {0, -3, 0};
    Pool<Projectile> pool(original, 1, "PebblePool");
    Projectile* first = pool.GetObject();
    // The two gravities mark where the next object comes from: -9 would mean the pooled one, -3
    // means the template.
    first->Gravity = {0, -9, 0};
    GetRuntime().Destroy(*first->GetSceneObject());
    Step();
    Projectile* next = pool.GetObject();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Gravity, Engine::Vector3(0, -3, 0));
}

TEST_F(PoolTest, APoolOfSceneObjectsHoldsWholeObjectsUnderAGivenParent)
{
    Engine::SceneObject& effect = GetRuntime().Templates().Create("Spark");
    Engine::SceneObject& holder = GetRuntime().CreateObject("Effects");
    // With a parent given, the pool makes none of its own and hangs its two resting objects under
    // that one.
    Pool<Engine::SceneObject> pool(effect, 2, "SparkPool", &holder.GetTransform());
    EXPECT_EQ(pool.Parent.Get(), &holder);
    EXPECT_EQ(holder.GetTransform().GetChildCount(), 2);
    EXPECT_FALSE(pool.GetPool()[0]->IsActiveSelf());
    EXPECT_EQ(pool.GetObject(), pool.GetPool()[0].Get());
}
