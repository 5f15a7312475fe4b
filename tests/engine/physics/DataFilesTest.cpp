/*
 * Loads layer and material definitions, both from the game's data files and from malformed text,
 * and checks what the caller gets back. A layer file is taken whole or refused whole, while a
 * material file drops only its bad entries and keeps the rest. The last test builds colliders from
 * unusable shapes through the physics server. Where errors are expected, a log capture is created
 * before the call, since the tests check the logged messages as well as the return values.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicMaterialLibrary.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine::Tests {
namespace {

TEST(PhysicsData, GameLayersLoadWithTheNamesTheGameUses)
{
    PhysicsLayers layers;
    // Stops here on failure, because the Index calls below throw for names that were not loaded.
    ASSERT_TRUE(layers.LoadFile(DataPath("physics/layers.json")));
    for (const char* name : {"Default", "Player", "Projectile", "PlayerOnly", "Ground", "Wall", "Bush", "Pickup"}) {
        EXPECT_GE(layers.Find(name), 0) << name;
    }
    // Default has to be layer 0: the test world helpers put colliders on layer 0 when no layer is
    // given.
    EXPECT_EQ(layers.Index("Default"), 0);
    const int player = layers.Index("Player");
    const int projectile = layers.Index("Projectile");
    const int playerOnly = layers.Index("PlayerOnly");
    EXPECT_TRUE(layers.Collides(player, projectile));
    EXPECT_FALSE(layers.Collides(projectile, projectile));
    EXPECT_TRUE(layers.Collides(playerOnly, player));
    EXPECT_FALSE(layers.Collides(playerOnly, layers.Index("Wall")));
    EXPECT_FALSE(layers.Collides(projectile, layers.Index("Bush")));
    EXPECT_TRUE(layers.Collides(player, layers.Index("Bush")));
    // A mask has one bit per layer index. With Player at 1 and Projectile at 2, for instance, the
    // result would be 2 | 4 = 6.
    EXPECT_EQ(layers.MaskOf({"Player", "Projectile"}), (1u << player) | (1u << projectile));
}

TEST(PhysicsData, UnknownLayerNamesThrowOutOfRange)
{
    PhysicsLayers layers;
    // Index throws for an unknown name, while Find reports the same miss as -1.
    EXPECT_THROW(layers.Index("Nowhere"), std::out_of_range);
    EXPECT_THROW(layers.Name(5), std::out_of_range);
    // One unknown name spoils the whole mask, even beside a known one.
    EXPECT_THROW(layers.MaskOf({"Default", "Nowhere"}), std::out_of_range);
    EXPECT_EQ(layers.Find("Nowhere"), -1);
}

TEST(PhysicsData, BadLayerFilesAreRefusedAndChangeNothing)
{
    // In order: empty text, text cut short, a wrong top level, no layers, a repeated name, a name
    // that is no string, then rule lists with unknown names or the wrong form.
    const char* cases[] = {
        "",
        "{ \"layers\": [\"Default\", ",
        "[\"Default\"]",
        "{ \"layers\": [] }",
        "{ \"layers\": [\"Default\", \"Default\"] }",
        "{ \"layers\": [\"Default\", 3] }",
        "{ \"layers\": [\"Default\"], \"noCollision\": [[\"Default\", \"Nowhere\"]] }",
        "{ \"layers\": [\"Default\"], \"noCollision\": [[\"Default\"]] }",
        "{ \"layers\": [\"Default\"], \"only\": { \"Nowhere\": [] } }",
        "{ \"layers\": [\"Default\"], \"only\": { \"Default\": \"Default\" } }",
    };
    for (const char* text : cases) {
        PhysicsLayers layers;
        // Starts from a state unlike the default one, so a loader that changed names or pairs
        // before finding the error would be caught below.
        layers.SetNames({"Default", "Kept"});
        layers.SetCollides(0, 1, false);
        LogCapture log;
        EXPECT_FALSE(layers.LoadText(text, "layers.json")) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "layers.json")) << text;
        EXPECT_EQ(layers.Names(), (std::vector<std::string>{"Default", "Kept"})) << text;
        EXPECT_FALSE(layers.Collides(0, 1)) << text;
    }
    PhysicsLayers layers;
    EXPECT_FALSE(layers.LoadFile("/nonexistent/layers.json"));
    // A fresh object already holds one layer, and a file that can't be opened leaves it there.
    EXPECT_EQ(layers.Count(), 1);
}

TEST(PhysicsData, GameMaterialsHoldABouncyFrictionlessOne)
{
    PhysicMaterialLibrary library;
    ASSERT_TRUE(library.LoadFile(DataPath("physics/materials.json")));
    const PhysicMaterial& bouncy = library.Get("Materials\\Bouncy");
    // With Maximum and Minimum as the rules, this surface's 1 and 0 win over whatever valid values
    // the other surface brings.
    EXPECT_EQ(bouncy.Bounciness, 1.0f);
    EXPECT_EQ(bouncy.Friction, 0.0f);
    EXPECT_EQ(bouncy.BounceCombine, CombineRule::Maximum);
    EXPECT_EQ(bouncy.FrictionCombine, CombineRule::Minimum);
    EXPECT_THROW(library.Get("Materials\\Nowhere"), std::out_of_range);
    EXPECT_EQ(library.Find("Materials\\Nowhere"), nullptr);
}

TEST(PhysicsData, BadMaterialEntriesAreSkippedAndNamed)
{
    PhysicMaterialLibrary library;
    LogCapture log;
    const char* text = R"({ "materials": {
        "Good": { "friction": 0.2 },
        "NegativeFriction": { "friction": -1 },
        "TooBouncy": { "bounciness": 1.5 },
        "WordForNumber": { "bounciness": "high" },
        "BadRule": { "bounceCombine": "Sometimes" },
        "UnknownField": { "stickiness": 1 },
        "NotAnObject": 4
    } })";
    // Loading still succeeds with six of the seven entries refused; only a document of the wrong
    // form gives false, as at the end of this test.
    EXPECT_TRUE(library.LoadText(text, "materials.json"));
    EXPECT_EQ(library.Count(), 1);
    EXPECT_FLOAT_EQ(library.Get("Good").Friction, 0.2f);
    // A field left out of an entry keeps its default, here a bounciness of 0.
    EXPECT_EQ(library.Get("Good").Bounciness, 0.0f);
    for (const char* name :
         {"NegativeFriction", "TooBouncy", "WordForNumber", "BadRule", "UnknownField", "NotAnObject"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
        EXPECT_FALSE(library.Contains(name)) << name;
    }
    // Here the list itself has the wrong type, so the load fails, and the material loaded earlier
    // survives.
    EXPECT_FALSE(library.LoadText("{ \"materials\": [] }", "materials.json"));
    EXPECT_FALSE(library.LoadText("not json", "materials.json"));
    EXPECT_EQ(library.Count(), 1);
}

TEST(PhysicsData, BadShapesAreReplacedWithUsableOnes)
{
    PhysicsTestWorld world;
    LogCapture log;
    ColliderDesc desc;
    desc.Shape = ShapeDesc::Sphere(-1.0f);
    EXPECT_FALSE(world.server.CreateCollider(desc).IsNull());
    desc.Shape = ShapeDesc::FromMesh(std::make_shared<TriangleMesh>());
    EXPECT_FALSE(world.server.CreateCollider(desc).IsNull());
    auto broken = std::make_shared<TriangleMesh>();
    broken->Vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices.
    broken->Indices = {0, 1, 7};
    desc.Shape = ShapeDesc::FromMesh(broken);
    EXPECT_FALSE(world.server.CreateCollider(desc).IsNull());
    // One error for each bad shape: the negative radius, the empty mesh and the mesh with the wild
    // index.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    // A valid handle alone proves little; stepping shows the replacement shapes can be simulated.
    world.Steps(2);
}

} // namespace
} // namespace Engine::Tests
