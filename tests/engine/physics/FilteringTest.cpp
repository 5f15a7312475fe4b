/*
 * Checks which colliders may touch, decided by the game's layer matrix and by ignored collider
 * pairs. The fixture loads the layers from the data file and builds its world from them, and tests
 * then change layers or pairs between steps. Most outcomes are read from a ball dropped on the
 * ground: its centre stays above y = 0 if the pair collides and falls below if it doesn't. The
 * rest are read from trigger and contact events, which pile up until they are cleared.
 */
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

namespace Engine::Tests {
namespace {

PhysicsLayers GameLayers()
{
    PhysicsLayers layers;
    // EXPECT is used because ASSERT returns without a value and can't be used in a function
    // returning one. After a failed load, looking up a game layer by name throws.
    EXPECT_TRUE(layers.LoadFile(DataPath("physics/layers.json")));
    return layers;
}

class PhysicsFiltering : public testing::Test {
protected:
    PhysicsFiltering() : layers(GameLayers()), world(layers) {}

    // Throws for a name missing from the layer file, so a misspelt layer fails the test instead of
    // silently using another.
    int Layer(const char* name) const { return layers.Index(name); }

    // A ball resting on the ground after a drop, or having fallen through it.
    bool RestsOnGround(const PhysicsTestWorld::Ball& ball) { return world.server.GetBodyPosition(ball.Body).y > 0.0f; }

    // Must stay declared before world: members are initialised in declaration order, and world is
    // built from this one.
    PhysicsLayers layers;
    PhysicsTestWorld world;
};

TEST_F(PhysicsFiltering, LayerMatrixDecidesWhatCollides)
{
    struct Case {
        const char* Ball;
        const char* Ground;
        bool Rests;
    };
    const Case cases[] = {
        {"Projectile", "Ground", true}, {"Projectile", "Projectile", false}, {"PlayerOnly", "Wall", false},
        {"PlayerOnly", "Ground", true}, {"PlayerOnly", "Player", true},      {"Default", "Bush", false},
        {"Player", "Bush", true},       {"Projectile", "Wall", true},
    };
    for (const Case& c : cases) {
        // A separate world for each pair, so no earlier ball or ground can take part.
        PhysicsTestWorld local(layers);
        local.Ground(50.0f, Layer(c.Ground));
        const auto ball = local.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f, {}, Layer(c.Ball));
        // In two seconds an unblocked ball falls nearly 20 m, while a blocked one settles near y =
        // 0.25, so testing against 0 separates them clearly.
        local.Steps(100);
        EXPECT_EQ(local.server.GetBodyPosition(ball.Body).y > 0.0f, c.Rests) << c.Ball << " on " << c.Ground;
    }
}

TEST_F(PhysicsFiltering, LayerChangeTakesEffectOnTheNextStep)
{
    const ColliderId ground = world.Ground(50.0f, Layer("Ground"));
    const auto ball = world.DynamicSphere({0.0f, 0.6f, 0.0f}, 0.25f, {}, Layer("PlayerOnly"));
    // Changed before the first step. Both layers collide with Ground, so the ball should still
    // land.
    world.server.SetColliderLayer(ball.Collider, Layer("Projectile"));
    world.Steps(60);
    EXPECT_TRUE(RestsOnGround(ball));

    world.server.SetColliderLayer(ball.Collider, Layer("PlayerOnly"));
    // PlayerOnly doesn't collide with Wall, so these two changes together take away the ball's
    // support.
    world.server.SetColliderLayer(ground, Layer("Wall"));
    world.Steps(1);
    // One step of gravity adds about -0.196 m/s, so passing -0.1 means no contact held the ball
    // during that step.
    EXPECT_LT(world.server.GetVelocity(ball.Body).y, -0.1f) << "already falling after one step";
    world.Steps(60);
    EXPECT_FALSE(RestsOnGround(ball));
}

TEST_F(PhysicsFiltering, LayerChangeOutOfATriggerExitsOnTheNextStep)
{
    const ColliderId zone = world.StaticBox({0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, true, Layer("Pickup"));
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f, {}, Layer("Player"));
    // Kinematic, so gravity can't carry the ball out of the zone and only the layer change can
    // cause the exit.
    world.server.SetKinematic(ball.Body, true);
    world.Steps(2);
    // Two steps inside give a single event: entering is reported once, not again for each step.
    ASSERT_EQ(world.server.GetTriggerEvents().size(), 1u);
    world.server.ClearEvents();

    world.server.SetColliderLayer(ball.Collider, Layer("Projectile"));
    EXPECT_TRUE(world.server.GetTriggerEvents().empty()) << "nothing before the step";
    world.Steps(1);
    ASSERT_EQ(world.server.GetTriggerEvents().size(), 1u);
    EXPECT_EQ(world.server.GetTriggerEvents()[0].Phase, TriggerPhase::Exit);
    // A is the trigger collider in a trigger event, and B is the one that entered or left.
    EXPECT_EQ(world.server.GetTriggerEvents()[0].A, zone);
}

TEST_F(PhysicsFiltering, IgnoredPairPassesThroughAndUndoes)
{
    const ColliderId ground = world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f);
    world.Steps(60);
    ASSERT_TRUE(RestsOnGround(ball));

    world.server.IgnoreCollision(ball.Collider, ground);
    // Asked with the colliders swapped, since an ignored pair has no order.
    EXPECT_TRUE(world.server.IsIgnoring(ground, ball.Collider));
    world.Steps(1);
    EXPECT_LT(world.server.GetVelocity(ball.Body).y, -0.1f);
    // Four steps without support sink the ball only about 0.04 m, from 0.25 to 0.21. It still
    // overlaps the ground's top and can be pushed back up.
    world.Steps(3);
    const float sunk = world.server.GetBodyPosition(ball.Body).y;
    EXPECT_LT(sunk, 0.24f);

    world.server.IgnoreCollision(ball.Collider, ground, false);
    EXPECT_FALSE(world.server.IsIgnoring(ground, ball.Collider));
    world.Steps(60);
    EXPECT_TRUE(RestsOnGround(ball)) << "pushed back out once the pair collides again";
}

TEST_F(PhysicsFiltering, IgnoringOneColliderLeavesOthersAlone)
{
    const ColliderId ground = world.Ground();
    const auto first = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f);
    const auto second = world.DynamicSphere({2.0f, 1.0f, 0.0f}, 0.25f);
    // Only this pair is ignored; the second ball stands on the same ground and must stay there.
    world.server.IgnoreCollision(first.Collider, ground);
    world.Steps(60);
    EXPECT_FALSE(RestsOnGround(first));
    EXPECT_TRUE(RestsOnGround(second));
}

TEST_F(PhysicsFiltering, IgnoredProjectileDoesNotHitItsOwnerButHitsOthers)
{
    CharacterDesc desc;
    desc.Layer = Layer("Player");
    const CharacterId owner = world.server.CreateCharacter(desc);
    desc.Position = {6.0f, 0.0f, 0.0f};
    const CharacterId target = world.server.CreateCharacter(desc);
    const auto shot = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.1f, {}, Layer("Projectile"),
                                          CollisionDetectionMode::ContinuousDynamic);
    world.server.SetUseGravity(shot.Body, false);
    // Set before the first step, so the shot never gets to report a hit on its owner.
    world.server.IgnoreCollision(shot.Collider, world.server.GetCharacterCollider(owner));
    world.server.AddForce(shot.Body, {30.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    // Enough for 12 m of flight, twice the distance to the target at x = 6.
    world.Steps(20);
    // Events weren't cleared, so this covers the whole flight: one hit, and none on the owner.
    ASSERT_EQ(world.server.GetContactEvents().size(), 1u);
    EXPECT_EQ(world.server.GetContactEvents()[0].A, world.server.GetCharacterCollider(target));
}

TEST_F(PhysicsFiltering, DestroyedColliderLeavesNoIgnoreBehind)
{
    const ColliderId ground = world.Ground();
    const auto ball = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f);
    world.server.IgnoreCollision(ball.Collider, ground);
    world.server.DestroyCollider(ball.Collider);
    const auto next = world.DynamicSphere({0.0f, 1.0f, 0.0f}, 0.25f);
    // The new collider takes over the old index. An ignore entry kept by index alone would wrongly
    // apply to it and let the ball fall through.
    EXPECT_EQ(next.Collider.Index, ball.Collider.Index);
    EXPECT_FALSE(world.server.IsIgnoring(next.Collider, ground));
    world.Steps(60);
    EXPECT_TRUE(RestsOnGround(next));
}

} // namespace
} // namespace Engine::Tests
