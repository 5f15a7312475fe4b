/*
 * Checks that changes to a resting collider reach the physics world, and that a collider left
 * alone costs nothing per step. The fixture builds a chain of Base, Holder and Crate, with the box
 * collider on the crate, and runs a few frames so that it comes to rest. Tests then change a
 * transform, a shape, a layer or an enabled state, and look for the result with raycasts. Some
 * changes are given a frame to arrive, while others must be visible to the very next query.
 */
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Engine::Tests {
namespace {

// A crate at rest under two holders, long enough for its world to stop looking at it.
class ColliderChanges : public PhysicsScene {
protected:
    // Each object is the parent of the next, so the members have to be declared in this order:
    // base, holder, crate, collider.
    ColliderChanges()
        : base(Object("Base", Vector3::Zero())), holder(GetRuntime().CreateObject("Holder", &base.GetTransform())),
          crate(GetRuntime().CreateObject("Crate", &holder.GetTransform())), collider(crate.AddComponent<BoxCollider>())
    {
        crate.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        crate.SetLayer(LayerNames::Index("Wall"));
        Frames(3);
    }

    // Whether a ray down at x = 5 finds the crate.
    bool CrateAtFive()
    {
        RaycastHit hit;
        // Comparing the hit object matters because a ray that met some other object at x = 5 would
        // otherwise count as finding the crate.
        return Physics::Raycast({5.0f, 5.0f, 0.0f}, Vector3::Down(), hit, 10.0f) && hit.HitObject == &crate;
    }

    SceneObject& base;
    SceneObject& holder;
    SceneObject& crate;
    BoxCollider& collider;
};

TEST_F(ColliderChanges, ColliderAtRestIsNotLookedAtAgain)
{
    for (int i = 0; i < 50; ++i) {
        // Walls 1 m wide are set 2 m apart at z = 20, so they touch neither one another nor the
        // crate.
        Box("Wall", {static_cast<float>(i) * 2.0f, 1.0f, 20.0f}, {1.0f, 2.0f, 1.0f});
    }
    Frames(1);
    // Exactly the 50 new walls are counted; the crate has come to rest and adds nothing.
    EXPECT_EQ(World().GetPushedLastTime(), 50u) << "new ones once, to take the fields written after them";
    Frames(1);
    EXPECT_EQ(World().GetPushedLastTime(), 0u);
    holder.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    Frames(1);
    // Moving the holder carries one collider, the crate's, so the count is one although 51
    // colliders exist.
    EXPECT_EQ(World().GetPushedLastTime(), 1u);
}

// One way of bringing the crate under the ray at x = 5. Name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct Change {
    const char* Name;
    std::function<void(ColliderChanges&, SceneObject& base, SceneObject& holder, SceneObject& crate)> Apply;
};

class ColliderChangeCases : public ColliderChanges, public ::testing::WithParamInterface<Change> {};

TEST_P(ColliderChangeCases, ReachTheWorldByTheNextStep)
{
    // Without this check a case could pass merely because the crate was there from the start.
    ASSERT_FALSE(CrateAtFive());
    GetParam().Apply(*this, base, holder, crate);
    Frames(1);
    EXPECT_TRUE(CrateAtFive());
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderChangeCases,
                         ::testing::Values(Change{"OwnMove",
                                                  [](auto&, auto&, auto&, SceneObject& crate) {
                                                      crate.GetTransform().SetPosition({5, 0.5f, 0});
                                                  }},
                                           Change{"ParentMove",
                                                  [](auto&, auto&, SceneObject& holder, auto&) {
                                                      holder.GetTransform().SetPosition({5, 0, 0});
                                                  }},
                                           Change{"GrandparentTurn",
                                                  [](auto&, SceneObject& base, SceneObject& holder, auto&) {
                                                      holder.GetTransform().SetLocalPosition({0.0f, 0.0f, 5.0f});
                                                      // Brings the world up to date with the crate at z =
                                                      // 5 first, so that the turn of the base is the sole
                                                      // change left to notice. Facing right swings that
                                                      // offset from z = 5 to x = 5.
                                                      Physics::SyncTransforms();
                                                      base.GetTransform().SetRotation(
                                                          Quaternion::LookRotation(Vector3::Right()));
                                                  }},
                                           Change{"ParentScale",
                                                  [](auto&, auto&, SceneObject& holder, auto&) {
                                                      // The crate's centre stays at x = 0; only its width
                                                      // grows until it reaches past 5.
                                                      holder.GetTransform().SetLocalScale({12, 1, 1});
                                                  }},
                                           Change{"NewParent",
                                                  [](ColliderChanges& test, auto&, auto&, SceneObject& crate) {
                                                      SceneObject& other = test.GetRuntime().CreateObject("Other");
                                                      other.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
                                                      // Passing false keeps the local position, so (0,
                                                      // 0.5, 0) under the new parent becomes (5, 0.5, 0)
                                                      // in the world. Keeping the world position would
                                                      // leave the crate at x = 0.
                                                      crate.GetTransform().SetParent(&other.GetTransform(), false);
                                                  }},
                                           Change{"SetSize",
                                                  [](auto&, auto&, auto&, SceneObject& crate) {
                                                      // A width of 12 reaches 6 m to either side of x = 0,
                                                      // which covers the ray at 5.
                                                      crate.GetComponent<BoxCollider>()->SetSize({12, 1, 1});
                                                  }},
                                           Change{"SetCentre",
                                                  [](auto&, auto&, auto&, SceneObject& crate) {
                                                      // Shifts the shape alone; the crate's transform does
                                                      // not change, so watching transforms would not
                                                      // reveal this.
                                                      crate.GetComponent<BoxCollider>()->SetCentre({5, 0, 0});
                                                  }}),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.Name); });

TEST_F(ColliderChanges, SettersTakeEffectAtOnce)
{
    collider.SetSize({12.0f, 1.0f, 1.0f});
    // No frame runs between the setter and this query, unlike in the cases above.
    EXPECT_TRUE(CrateAtFive());
    auto& capsule = Object("Post", {5.0f, 0.0f, 3.0f}).AddComponent<CapsuleCollider>();
    Frames(1);
    // The ray runs along z at a height of 3, above the widened crate, whose top is at 1, so a hit
    // can come only from the post.
    const auto post = [] { return Physics::Raycast({5.0f, 3.0f, -5.0f}, Vector3::Forward(), 10.0f); };
    ASSERT_FALSE(post());
    capsule.SetRadius(4.0f);
    capsule.SetHeight(12.0f);
    EXPECT_TRUE(post());
}

TEST_F(ColliderChanges, LayerChangeOfAColliderAtRest)
{
    const int walls = LayerNames::Mask({"Wall"});
    EXPECT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f, walls));
    crate.SetLayer(LayerNames::Index("Prop"));
    // The layer change is given one frame to arrive, after which the same ray and mask must miss
    // the crate.
    Frames(1);
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f, walls));
}

TEST_F(ColliderChanges, MovedWhileDisabledIsFoundWhereItIsOnceEnabled)
{
    // A destroyable prop put back elsewhere, or a bush switched on again.
    collider.SetEnabled(false);
    Frames(1);
    crate.GetTransform().SetPosition({5.0f, 0.5f, 0.0f});
    Frames(2);
    // While disabled, the collider is found nowhere, even though its object already stands under
    // the ray.
    EXPECT_FALSE(CrateAtFive());
    collider.SetEnabled(true);
    // Enabling has to place the collider at the current transform at once, since no frame follows
    // to correct a stale position.
    EXPECT_TRUE(CrateAtFive());
}

TEST_F(ColliderChanges, KeptAcrossLoadsLeavesTheScenesWorld)
{
    GetRuntime().KeepAcrossLoads(crate);
    Frames(1);
    EXPECT_FALSE(collider.IsInWorld());
    // No layer mask is given, so this also shows that nothing else lies under the crate's old
    // place.
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), 10.0f));
}

// Moves its object after the physics step, then destroys it (or only its
// collider), so that the collider goes while its world still has it queued.
class MoveThenGo : public ComponentOf<MoveThenGo> {
public:
    bool OnlyTheCollider = false;

protected:
    void OnFrame() override
    {
        // The exchange lets the body run on the first frame only. When just the collider is
        // destroyed, this component lives on, and a later pass would move the object again and
        // look for a collider that is gone.
        if (std::exchange(done, true)) {
            return;
        }
        GetTransform().SetPosition(GetTransform().GetPosition() + Vector3(0.0f, 0.0f, 1.0f));
        if (OnlyTheCollider) {
            Destroy(*GetComponent<Collider>());
        } else {
            Destroy(*GetSceneObject());
        }
    }

private:
    bool done = false;
};

TEST_F(ColliderChanges, GoingWhileQueuedIsSafe)
{
    for (bool onlyTheCollider : {false, true}) {
        SceneObject& loose = Box("Loose", {0.0f, 1.0f, 8.0f}, {1.0f, 1.0f, 1.0f});
        Frames(1);
        // The flag is set right after the component is added, before the next frame calls OnFrame
        // and reads it.
        loose.AddComponent<MoveThenGo>().OnlyTheCollider = onlyTheCollider;
        Frames(3);
        // The box began at z = 8 and was moved to 9 before going, so both places are probed: a hit
        // at 9 would be the queued move still applied, a hit at 8 the old shape left behind.
        EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 9.0f}, Vector3::Down(), 10.0f)) << onlyTheCollider;
        EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 8.0f}, Vector3::Down(), 10.0f)) << onlyTheCollider;
    }
}

} // namespace
} // namespace Engine::Tests
