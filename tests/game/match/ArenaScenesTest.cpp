/*
 * Loads shipped arena scenes into a running game runtime and checks the objects in them against
 * the parsed arena, then sends rays, characters and a shot through them. Expected counts and
 * positions are read from Layout() and Arena(), which look at the active scene, so SetUp has to
 * load the scene before a test body asks for them. The walking and water tests first search the
 * map for a clear stretch with the free functions below, and only then put a character on it, so
 * they need no coordinates written down for a particular map. Objects made by a test live in that
 * test's own runtime and do not reach the next one.
 */
#include "engine/arena/ArenaMap.h"
#include "engine/core/LayerNames.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/ArenaZoneMarker.h"
#include "game/match/MatchArena.h"
#include "tests/game/match/ArenaSceneFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace Development::Match::Tests {
namespace {

// The parameter is the name of a scene. SetUp passes it to Load, which also takes one physics
// step, so the queries in a test body see the colliders in place.
class ShippedArenaSceneTest : public ArenaSceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { Load(GetParam()); }

    const ArenaLayout& Layout()
    {
        const ArenaLayout* layout = ArenaMap::LayoutOf(GetRuntime().GetActiveScene());
        EXPECT_NE(layout, nullptr);
        return *layout;
    }

    // Returns the arena by value. Tests that keep references or pointers to its lists hold the
    // result in a local first, so that the arena outlives them.
    MatchArena Arena()
    {
        std::optional<MatchArena> arena = MatchArena::Of(GetRuntime().GetActiveScene());
        EXPECT_TRUE(arena.has_value());
        return *arena;
    }

    SceneObject& Named(const std::string& name)
    {
        SceneObject* found = GetRuntime().Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    std::vector<SceneObject*> Tagged(const char* tag) { return GetRuntime().FindObjectsWithTag(tag); }

    // Counts only what can block something: triggers are left out, and so are colliders that are
    // not in the physics world. A collider that was added but never reached the world therefore
    // shows up as a missing one.
    static int CollidersIn(const SceneObject& object)
    {
        int count = 0;
        for (const Collider* collider : object.GetComponents<Collider>()) {
            count += collider->IsInWorld() && !collider->IsTrigger ? 1 : 0;
        }
        return count;
    }

    // The piece shows in the window.
    static void ExpectDrawn(const SceneObject& object)
    {
        EXPECT_FALSE(object.GetComponents<MeshRenderer>().empty()) << object.GetName();
    }
};

// Each kind of static piece is one object without children, carrying one collider for each box of
// the layout. If 30 wall cells were merged into 4 boxes, "Walls" would need exactly 4 solid
// colliders.
TEST_P(ShippedArenaSceneTest, StaticPiecesAreFewObjectsOnTheirLayersWithAColliderPerMergedBox)
{
    const ArenaLayout& layout = Layout();
    struct Piece {
        const char* Name;
        size_t Boxes;
        const char* Layer;
    };
    const Piece pieces[] = {
        {"Ground", layout.Ground.size(), "Ground"},   {"Walls", layout.Walls.size(), "Wall"},
        {"Cover", layout.Covers.size(), "Wall"},      {"Trees", layout.Trees.size(), "Wall"},
        {"Water", layout.Water.size(), "PlayerOnly"},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.Name);
        const SceneObject& object = Named(piece.Name);
        EXPECT_EQ(CollidersIn(object), static_cast<int>(piece.Boxes));
        EXPECT_EQ(LayerNames::Name(object.GetLayer()), piece.Layer);
        EXPECT_EQ(object.GetTransform().GetChildCount(), 0);
        // A map may lack a kind of piece, as DM_Canyon lacks water. The object must still exist,
        // on its layer and with 0 colliders, but it needs no mesh.
        if (piece.Boxes > 0) {
            ExpectDrawn(object);
        }
    }
}

TEST_P(ShippedArenaSceneTest, PropsAreDestroyableSolidBoxesEachOnItsOwn)
{
    const std::vector<SceneObject*> props = Tagged("DestroyableObject");
    ASSERT_EQ(props.size(), Layout().Props.size());
    for (const SceneObject* prop : props) {
        SCOPED_TRACE(prop->GetName());
        EXPECT_EQ(CollidersIn(*prop), 1);
        EXPECT_NE(prop->GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(LayerNames::Name(prop->GetLayer()), "Prop");
        // The object's origin stands at ground height, whatever the height of its box.
        EXPECT_FLOAT_EQ(prop->GetTransform().GetPosition().y, 0.0f);
        ExpectDrawn(*prop);
    }
}

TEST_P(ShippedArenaSceneTest, EveryBushCellIsAHidingPlaceWithATriggerAndASeeThroughLook)
{
    const std::vector<SceneObject*> bushes = Tagged("HideZone");
    ASSERT_EQ(static_cast<int>(bushes.size()), Arena().BushCount());
    // Compares pointers in order, so the arena must hand out the very objects found by tag, in the
    // same sequence, and not merely as many of them.
    EXPECT_EQ(bushes, Arena().HideZones());
    for (const SceneObject* bush : bushes) {
        SCOPED_TRACE(bush->GetName());
        const auto* trigger = bush->GetComponent<BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->IsTrigger);
        EXPECT_TRUE(trigger->IsInWorld());
        EXPECT_EQ(LayerNames::Name(bush->GetLayer()), "HideZone");
        ASSERT_NE(bush->GetComponent<MeshRenderer>(), nullptr);
        EXPECT_LT(bush->GetComponent<MeshRenderer>()->Material.Transparency, 1.0f);
    }
}

// The order of the children carries meaning: child i of a group must stand at entry i of the
// arena's list. Names count from 1 while indices count from 0, so child 0 of "SpawnPoints" is
// "SpawnPoint 1". The table keeps pointers into the arena's lists, which is why the arena is a
// local that outlives the loop.
TEST_P(ShippedArenaSceneTest, PlacesAreNamedEmptyObjectsUnderTheirGroups)
{
    const MatchArena arena = Arena();
    struct Places {
        const char* Group;
        const char* First;
        const std::vector<Vector3>* Expected;
    };
    for (const Places& places : {Places{"SpawnPoints", "SpawnPoint 1", &arena.SpawnPoints()},
                                 Places{"GemPlaces", "GemPlace 1", &arena.GemPlaces()},
                                 Places{"AidKitPlaces", "AidKitPlace 1", &arena.AidKitPlaces()}}) {
        SCOPED_TRACE(places.Group);
        const Transform& group = Named(places.Group).GetTransform();
        ASSERT_EQ(group.GetChildCount(), static_cast<int>(places.Expected->size()));
        EXPECT_EQ(group.GetChild(0).GetSceneObject().GetName(), places.First);
        for (int i = 0; i < group.GetChildCount(); ++i) {
            const SceneObject& place = group.GetChild(i).GetSceneObject();
            EXPECT_EQ(place.GetTransform().GetPosition(), places.Expected->at(static_cast<size_t>(i)));
            // A place is a position and nothing more. The transform it is read from does not add
            // to this count.
            EXPECT_EQ(place.GetComponentCount(), 0);
        }
    }
    const std::vector<SceneObject*> spawnPoints = Tagged("SpawnPoint");
    EXPECT_EQ(spawnPoints, arena.SpawnPointObjects());
}

TEST_P(ShippedArenaSceneTest, TheBattleRoyaleZoneIsMarkedOnlyWhereThereIsOne)
{
    const MatchArena arena = Arena();
    const std::optional<ArenaZone> circle = arena.Zone();
    const SceneObject* zone = GetRuntime().Find("BattleRoyaleZone");
    // Must stop the test on a mismatch, because the branch below reads the circle whenever the
    // object exists.
    ASSERT_EQ(zone != nullptr, circle.has_value());
    EXPECT_EQ(circle.has_value(), arena.Mode() == ArenaMode::BattleRoyale);
    if (zone != nullptr) {
        EXPECT_EQ(zone->GetTransform().GetPosition(), circle->Center);
        ASSERT_NE(zone->GetComponent<ArenaZoneMarker>(), nullptr);
        EXPECT_EQ(arena.BattleRoyaleMarker(), zone->GetComponent<ArenaZoneMarker>());
        EXPECT_FLOAT_EQ(arena.BattleRoyaleMarker()->Radius, circle->Radius);
    } else {
        EXPECT_EQ(arena.BattleRoyaleMarker(), nullptr);
    }
}

// Follows the camera's line of sight to the first ground or water and expects it within 1 m of the
// origin, measured flat. It then projects the four corners of the arena's bounds onto a 1600 x 900
// window; if they all fall inside, the arena between them does too.
TEST_P(ShippedArenaSceneTest, TheCameraLooksDownAtTheCentreAndSeesTheWholeArenaUnderALight)
{
    const Camera* camera = Camera::MainOf(GetRuntime());
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->GetSceneObject()->CompareTag("MainCamera"));
    EXPECT_NE(GetRuntime().FindObjectOfType<Light>(), nullptr);
    const Transform& view = camera->GetTransform();
    RaycastHit hit;
    // Water counts as a hit as well as ground, since the middle of a map may be a pond.
    ASSERT_TRUE(Physics::Raycast(view.GetPosition(), view.Forward(), hit, Physics::Infinity,
                                 LayerNames::Mask({"Ground", "PlayerOnly"})));
    EXPECT_LT(std::hypot(hit.Point.x, hit.Point.z), 1.0f);
    const ArenaLayout& layout = Layout();
    constexpr int Width = 1600;
    constexpr int Height = 900;
    for (const Vector3& corner :
         {layout.BoundsMin, layout.BoundsMax, Vector3{layout.BoundsMin.x, 0.0f, layout.BoundsMax.z},
          Vector3{layout.BoundsMax.x, 0.0f, layout.BoundsMin.z}}) {
        const Vector3 screen = camera->WorldToScreenPoint(corner, Width, Height);
        // A positive z means that the corner lies in front of the camera. Without this check a
        // point behind it could still project to coordinates inside the window.
        EXPECT_GT(screen.z, 0.0f);
        EXPECT_TRUE(screen.x >= 0.0f && screen.x <= Width && screen.y >= 0.0f && screen.y <= Height)
            << corner.x << ", " << corner.z << " shows at " << screen.x << ", " << screen.y;
    }
}

TEST_P(ShippedArenaSceneTest, ARayDownFromAboveEverySpawnPointHitsTheGroundFirst)
{
    for (const Vector3& spawn : Arena().SpawnPoints()) {
        RaycastHit hit;
        // Starts 30 m up and reaches 10 m below the ground, so a roof, tree or prop over the spawn
        // point would be hit before "Ground". Triggers are ignored, so a bush does not count as an
        // obstacle.
        ASSERT_TRUE(Physics::Raycast(spawn + Vector3{0.0f, 30.0f, 0.0f}, Vector3::Down(), hit, 40.0f,
                                     Physics::AllLayers, QueryTriggers::Ignore));
        EXPECT_EQ(hit.HitObject->GetName(), "Ground") << spawn.x << ", " << spawn.z;
        EXPECT_NEAR(hit.Point.y, 0.0f, 0.01f); // Bullet's ray against a box is this close
    }
}

// Each ray starts a quarter of a metre west of a box and runs east through its centre line to a
// quarter of a metre past the far side. For a box centred at x = 5 and 2 m wide it starts at 3.75,
// is 2.5 m long and must be stopped at x = 4, after 0.25 m. A missing collider gives no hit or a
// longer distance, and a collider that is too wide gives a shorter one.
TEST_P(ShippedArenaSceneTest, ARayAcrossEveryWallAndCoverBoxIsStoppedAtItsFace)
{
    constexpr float Gap = 0.25f;
    const ArenaLayout& layout = Layout();
    for (const auto* boxes : {&layout.Walls, &layout.Covers}) {
        for (const ArenaBox& box : *boxes) {
            const Vector3 from{box.Center.x - box.Size.x / 2.0f - Gap, box.Center.y, box.Center.z};
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(from, Vector3::Right(), hit, box.Size.x + 2.0f * Gap, Physics::AllLayers,
                                         QueryTriggers::Ignore))
                << "nothing stops a ray across the box at " << box.Center.x << ", " << box.Center.z;
            EXPECT_EQ(LayerNames::Name(hit.HitObject->GetLayer()), "Wall");
            EXPECT_NEAR(hit.Distance, Gap, 1e-3f) << "box at " << box.Center.x << ", " << box.Center.z;
        }
    }
}

// Compares every pair once. With fewer than two points it returns the starting value of 1e9, which
// passes any "farther than" check, so callers should make sure that there are enough points.
float MinimumDistance(const std::vector<Vector3>& points)
{
    float nearest = 1e9f;
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = i + 1; j < points.size(); ++j) {
            nearest = std::min(nearest, (points[i] - points[j]).Magnitude());
        }
    }
    return nearest;
}

// Ten characters, as many as a room holds, stand at spawn points: on the
// ground, touching nothing else, farther apart than the distance within
// which a respawn counts a point as taken.
TEST_P(ShippedArenaSceneTest, TenCharactersAtTheSpawnPointsStartWellApartOnFreeGround)
{
    constexpr size_t Characters = 10;
    constexpr float TakenWithin = 10.0f;
    const MatchArena arena = Arena();
    const std::vector<Vector3>& spawns = arena.SpawnPoints();
    ASSERT_GE(spawns.size(), Characters);
    std::vector<SceneObject*> walkers;
    for (size_t i = 0; i < Characters; ++i) {
        walkers.push_back(&Walker("Walker " + std::to_string(i), spawns[i]));
    }
    Step(1, FrameClock::FixedStep);
    std::vector<Vector3> standing;
    for (size_t i = 0; i < Characters; ++i) {
        auto& motion = *walkers[i]->GetComponent<CharacterMotion>();
        // Pushes the character 5 cm down, so that it meets the ground before it is asked whether
        // it is grounded.
        motion.Move({0.0f, -0.05f, 0.0f});
        EXPECT_TRUE(motion.IsGrounded()) << walkers[i]->GetName();
        const Vector3 position = walkers[i]->GetTransform().GetPosition();
        // A character that overlapped a wall or a neighbour would be pushed aside, so x and z may
        // differ from the spawn point by no more than a millimetre.
        EXPECT_NEAR(position.x, spawns[i].x, 1e-3f);
        EXPECT_NEAR(position.z, spawns[i].z, 1e-3f);
        standing.push_back(position);
    }
    EXPECT_GT(MinimumDistance(standing), TakenWithin);
    // Covers the whole list, which can be longer than the ten used above; DM_Canyon has 12 spawn
    // points.
    EXPECT_GT(MinimumDistance(spawns), TakenWithin);
}

// The fixture installs navigation before any scene is loaded, so a mesh here must have come from
// loading the arena. The route from the first to the last spawn point must be Complete; it is not
// enough that SetDestination accepts the goal.
TEST_P(ShippedArenaSceneTest, TheNavigationMeshComesFromTheLoadedArena)
{
    ASSERT_NE(NavMeshRegistry::Shared().Get(navigation->GetMesh()), nullptr);
    const MatchArena arena = Arena();
    SceneObject& bot = GetRuntime().CreateObject("Bot");
    bot.GetTransform().SetPosition(arena.SpawnPoints().front());
    auto& agent = bot.AddComponent<NavMeshAgent>();
    EXPECT_TRUE(agent.SetDestination(arena.SpawnPoints().back()));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
}

// A straight walk along +x from one point to another through something.
struct StraightWalk {
    Vector3 From;
    Vector3 To;
    Vector3 Through;
};

// Sweeps a sphere 1 m above the ground along the walk and wants no wall, prop or water in its way.
// Bushes are not part of the sweep, as the walk is meant to cross them. The two ends are stricter:
// a slightly larger sphere there must not touch a bush either, since the test expects to start and
// finish outside every hiding place.
bool IsClearWalk(const StraightWalk& walk)
{
    const int solid = LayerNames::Mask({"Wall", "Prop", "PlayerOnly"});
    const Vector3 path = walk.To - walk.From;
    RaycastHit hit;
    const Vector3 raised = walk.From + Vector3{0.0f, 1.0f, 0.0f};
    std::vector<Collider*> near;
    const bool endsFree = Physics::OverlapSphere(walk.From + Vector3{0.0f, 1.0f, 0.0f}, 0.6f, near,
                                                 solid | LayerNames::Mask({"HideZone"})) == 0 &&
                          Physics::OverlapSphere(walk.To + Vector3{0.0f, 1.0f, 0.0f}, 0.6f, near,
                                                 solid | LayerNames::Mask({"HideZone"})) == 0;
    return endsFree && !Physics::SphereCast(raised, 0.55f, path, hit, path.Magnitude(), solid);
}

// Tries the row of each bush cell in turn, from 1.5 m before the patch to 1.5 m after it, and
// takes the first clear one. A patch from x = 4 to x = 7 gives a walk from 2.5 to 8.5. Returns
// nullopt when no row is clear, which the test reports as a failure.
std::optional<StraightWalk> FindStraightWalk(const MatchArena& arena)
{
    for (const ArenaPatch& patch : arena.Bushes()) {
        for (const Vector3& cell : patch.Cells) {
            const StraightWalk walk{{patch.Min.x - 1.5f, 0.0f, cell.z}, {patch.Max.x + 1.5f, 0.0f, cell.z}, cell};
            if (IsClearWalk(walk)) {
                return walk;
            }
        }
    }
    return std::nullopt;
}

// Replays the trigger journal as a set of the bushes the character is in. Neighbouring bush cells
// are separate triggers, so several can be in the set at once, and a new one may be entered before
// the last is left.
TEST_P(ShippedArenaSceneTest, ACharacterWalkingThroughABushEntersAndLeavesItsHidingPlaces)
{
    const std::optional<StraightWalk> walk = FindStraightWalk(Arena());
    ASSERT_TRUE(walk.has_value()) << "no bush patch with a clear walk through it";
    SceneObject& walker = Walker("Walker", walk->From);
    auto& journal = walker.AddComponent<TriggerJournal>();
    Step(1, FrameClock::FixedStep);
    ASSERT_TRUE(journal.Entries.empty());

    constexpr float Stride = 0.05f;
    // Rounds up so that the last stride reaches the end: 6 m at 0.05 m a frame takes about 120
    // frames.
    const int frames = static_cast<int>(std::ceil((walk->To.x - walk->From.x) / Stride));
    std::set<std::string> inside;
    size_t seen = 0;
    bool hiddenAtTheCell = false;
    for (int frame = 0; frame < frames; ++frame) {
        Walk(walker, {Stride, 0.0f, 0.0f}, 1);
        // The index is kept between frames, so each journal entry is judged once, in the order it
        // was written.
        for (; seen < journal.Entries.size(); ++seen) {
            const std::string& entry = journal.Entries[seen];
            const bool enter = entry.starts_with("enter:");
            const std::string bush = entry.substr(entry.find(':') + 1);
            // Entering a bush already in the set, or leaving one that is not in it, fails here.
            // This catches doubled and unpaired trigger events.
            EXPECT_TRUE(enter ? inside.insert(bush).second : inside.erase(bush) == 1) << entry;
        }
        const float x = walker.GetTransform().GetPosition().x;
        // The position moves by one stride a frame, so some frame must fall within one stride of
        // the cell's centre. The flag stays true once such a frame has found the character inside
        // a bush.
        hiddenAtTheCell = hiddenAtTheCell || (std::fabs(x - walk->Through.x) <= Stride && !inside.empty());
    }
    EXPECT_NEAR(walker.GetTransform().GetPosition().x, walk->To.x, 0.1f) << "the walk was blocked";
    EXPECT_TRUE(hiddenAtTheCell);
    EXPECT_TRUE(inside.empty()) << "still inside " << inside.size() << " bushes";
    EXPECT_GE(journal.Entries.size(), 2u);
    EXPECT_TRUE(journal.Entries.front().starts_with("enter:Bush "));
}

// The start must be on bare ground: a ray from 5 m up has to meet "Ground" first, and a sphere
// there must touch no wall, prop or water. The sweep to the far side leaves water out of its mask,
// because the water is what is being crossed.
bool IsClearCrossing(const StraightWalk& crossing)
{
    const int solid = LayerNames::Mask({"Wall", "Prop"});
    RaycastHit hit;
    std::vector<Collider*> near;
    const bool onGround = Physics::Raycast(crossing.From + Vector3{0.0f, 5.0f, 0.0f}, Vector3::Down(), hit, 6.0f,
                                           Physics::AllLayers, QueryTriggers::Ignore) &&
                          hit.HitObject->GetName() == "Ground";
    const Vector3 raised = crossing.From + Vector3{0.0f, 1.0f, 0.0f};
    return onGround && Physics::OverlapSphere(raised, 0.55f, near, solid | LayerNames::Mask({"PlayerOnly"})) == 0 &&
           !Physics::SphereCast(raised, 0.55f, Vector3::Right(), hit, crossing.To.x - crossing.From.x, solid);
}

// A level crossing of one water box from its west shore along a row of its
// cells, with nothing else in the way.
std::optional<StraightWalk> FindWaterCrossing(const ArenaLayout& layout)
{
    for (const ArenaBox& water : layout.Water) {
        const float shore = water.Center.x - water.Size.x / 2.0f;
        const float north = water.Center.z + water.Size.z / 2.0f;
        // Walks the rows from north to south through the middle of each cell. With water centred
        // at z = 0, 4 m deep, and cells of 2 m, it tries z = 1 and z = -1, then stops.
        for (float z = north - layout.CellSize / 2.0f; z > north - water.Size.z; z -= layout.CellSize) {
            const StraightWalk crossing{{shore - 1.5f, 0.0f, z}, {shore + water.Size.x + 1.0f, 0.0f, z}, water.Center};
            if (IsClearCrossing(crossing)) {
                return crossing;
            }
        }
    }
    return std::nullopt;
}

// Sends a shot and then a character along the same line. The shot has to pass the far shore, while
// the character has to stop at the near one.
TEST_P(ShippedArenaSceneTest, WaterStopsCharactersButNotShots)
{
    if (Layout().Water.empty()) {
        GTEST_SKIP() << "no water here";
    }
    const std::optional<StraightWalk> crossing = FindWaterCrossing(Layout());
    ASSERT_TRUE(crossing.has_value()) << "no water with a clear shore";
    const float distance = crossing->To.x - crossing->From.x;
    RaycastHit water;
    // Finds the near face of the water. The hit point is what the character's final position is
    // measured against.
    ASSERT_TRUE(Physics::Raycast(crossing->From + Vector3{0.0f, 1.0f, 0.0f}, Vector3::Right(), water, distance,
                                 LayerNames::Mask({"PlayerOnly"})));

    SceneObject& shot = GetRuntime().CreateObject("Shot");
    shot.SetLayer(LayerNames::Index("Projectile"));
    shot.GetTransform().SetPosition(crossing->From + Vector3{0.0f, 1.0f, 0.0f});
    shot.AddComponent<SphereCollider>().Radius = 0.1f;
    auto& body = shot.AddComponent<Rigidbody>();
    // Without gravity the shot keeps its height of 1 m and cannot be stopped by the ground.
    body.SetUseGravity(false);
    body.SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    body.SetVelocity({10.0f, 0.0f, 0.0f});
    // Enough steps to fly the distance at 10 m/s, plus one for the fraction lost in the cast.
    // Water 4 m wide gives 1.5 + 4 + 1 = 6.5 m, or 0.65 s.
    Step(static_cast<int>(distance / 10.0f / FrameClock::FixedStep) + 1, FrameClock::FixedStep);
    EXPECT_GT(shot.GetTransform().GetPosition().x, crossing->To.x - 0.2f) << "the shot stopped at the water";

    SceneObject& walker = Walker("Walker", crossing->From);
    // As many frames as an unhindered crossing would take, so only the water can keep the
    // character back.
    Walk(walker, {0.05f, 0.0f, 0.0f}, static_cast<int>(distance / 0.05f));
    EXPECT_LT(walker.GetTransform().GetPosition().x, water.Point.x - 0.45f) << "the character waded in";
    // Together with the check above, the centre must rest between 0.45 and 0.6 m before the water.
    // A character that never moved would still be about 1.5 m away and would fail here.
    EXPECT_GT(walker.GetTransform().GetPosition().x, water.Point.x - 0.6f) << "the character stopped short";
}

// Runs every test above once for each scene named here. A further arena is covered by adding its
// scene name, which must exist among the shipped scene files.
INSTANTIATE_TEST_SUITE_P(ShippedArenas, ShippedArenaSceneTest,
                         ::testing::Values("DM_Canyon", "DM_Farm", "DM_Maya", "DM_Tropical", "BR_Tropical"));

} // namespace
} // namespace Development::Match::Tests
