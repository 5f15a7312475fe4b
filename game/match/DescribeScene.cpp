/*
 * Builds a plain-text summary of the active scene, for reading or logging. DescribeScene walks the
 * objects once into an ObjectCounts, and the tag and physics lines are both written from those
 * numbers, so they describe the same moment. The arena lines come from the scene's MatchArena and
 * the navigation line from the current SceneNavigation. A part that is absent gets a line saying
 * so, which keeps every section present in the text.
 */
#include "game/match/DescribeScene.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshRegistry.h"
#include "engine/navigation/SceneNavigation.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/MatchArena.h"

#include <map>

namespace Development::Match {

namespace {

using Engine::ArenaLayout;
using Engine::CharacterMotion;
using Engine::Collider;
using Engine::Format;
using Engine::NavMesh;
using Engine::NavMeshRegistry;
using Engine::Rigidbody;
using Engine::Scene;
using Engine::SceneNavigation;
using Engine::SceneObject;
using Engine::Vector3;

// Objects counts scene objects, while the physics numbers count components, so an object with two
// colliders adds two.
struct ObjectCounts {
    int Objects = 0;
    // Sorted by tag, so the same scene gives its tags in the same order each time.
    std::map<std::string, int> Tags;
    int Solid = 0;
    int Triggers = 0;
    int Bodies = 0;
    int Characters = 0;
};

void CountPhysics(const SceneObject& object, ObjectCounts& counts)
{
    for (const Collider* collider : object.GetComponents<Collider>()) {
        // Colliders that are not in the physics world take no part in collisions and would inflate
        // the numbers.
        if (!collider->IsInWorld()) {
            continue;
        }
        // Tested first, because a CharacterMotion is found among the colliders too and would
        // otherwise be counted as a trigger or as solid.
        if (dynamic_cast<const CharacterMotion*>(collider) != nullptr) {
            ++counts.Characters;
        } else if (collider->IsTrigger) {
            ++counts.Triggers;
        } else {
            ++counts.Solid;
        }
    }
    for (const Rigidbody* body : object.GetComponents<Rigidbody>()) {
        // Bodies that are disabled, or on an inactive object, are left out.
        counts.Bodies += body->IsActiveAndEnabled() ? 1 : 0;
    }
}

ObjectCounts CountObjects(const Scene& scene)
{
    ObjectCounts counts;
    for (const auto& object : scene.GetObjects()) {
        // Objects already marked for destruction are as good as gone, though still in the list.
        if (object == nullptr || object->IsPendingDestroy()) {
            continue;
        }
        ++counts.Objects;
        // Untagged objects are counted above but not listed, so the tag numbers may add up to less
        // than Objects.
        if (!object->CompareTag("Untagged")) {
            ++counts.Tags[object->GetTag()];
        }
        CountPhysics(*object, counts);
    }
    return counts;
}

std::string DescribeTags(const ObjectCounts& counts)
{
    std::string line = "Tags:";
    // The first tag follows a space and the later ones a comma: "Tags: HideZone 12, SpawnPoint 8".
    // With no tags the loop adds nothing and the line ends in "none".
    const char* separator = " ";
    for (const auto& [tag, count] : counts.Tags) {
        line += Format("{}{} {}", separator, tag, count);
        separator = ", ";
    }
    return line + (counts.Tags.empty() ? " none\n" : "\n");
}

std::string DescribeArena(const MatchArena& match)
{
    const ArenaLayout& arena = match.Layout();
    // The arena lies flat in x and z, so the text gives these two and leaves out the height.
    const Vector3 size = arena.BoundsMax - arena.BoundsMin;
    std::string text =
        Format("Arena {} ({}): {:g} x {:g} m, cells of {:g} m\n", arena.Name,
               match.Mode() == ArenaMode::Deathmatch ? "Deathmatch" : "Battle Royale", size.x, size.z, arena.CellSize);
    text += Format("  ground {} boxes, walls {}, cover {}, water {}, trees {}, props {}, bushes {} in {} patches\n",
                   arena.Ground.size(), arena.Walls.size(), arena.Covers.size(), arena.Water.size(), arena.Trees.size(),
                   arena.Props.size(), match.BushCount(), match.Bushes().size());
    text += Format("  spawn points {}, gem places {}, aid-kit places {}\n", match.SpawnPoints().size(),
                   match.GemPlaces().size(), match.AidKitPlaces().size());
    // An arena without a circle simply has no zone line.
    if (const std::optional<ArenaZone> zone = match.Zone()) {
        text += Format("  zone centre ({:g}, {:g}), radius {:g} m\n", zone->Center.x, zone->Center.z, zone->Radius);
    }
    return text;
}

std::string DescribeNavigation()
{
    const SceneNavigation* navigation = SceneNavigation::Current();
    if (navigation == nullptr) {
        return "Navigation: not installed\n";
    }
    const NavMesh* mesh = NavMeshRegistry::Shared().Get(navigation->GetMesh());
    // Navigation can be installed while its mesh is not in the registry, so the two cases get
    // different texts.
    if (mesh == nullptr) {
        return "Navigation: no mesh\n";
    }
    // The build time is kept in seconds: 0.0123 is written as 12.3 ms.
    return Format("Navigation: {} polygons, built in {:.1f} ms\n", mesh->GetPolygonCount(),
                  navigation->GetBuildSeconds() * 1000.0);
}

std::string DescribePhysics(const Scene& scene, const ObjectCounts& counts)
{
    // Without a world the counts would say nothing useful, so they are not printed.
    if (scene.GetPhysics() == nullptr) {
        return "Physics: no world\n";
    }
    return Format("Physics: solid colliders {}, triggers {}, rigid bodies {}, characters {}\n", counts.Solid,
                  counts.Triggers, counts.Bodies, counts.Characters);
}

} // namespace

std::string DescribeScene(Engine::Runtime& runtime)
{
    const Scene& scene = runtime.GetActiveScene();
    const ObjectCounts counts = CountObjects(scene);
    std::string text = Format("Scene \"{}\": {} objects\n", scene.GetName(), counts.Objects);
    text += DescribeTags(counts);
    if (const std::optional<MatchArena> arena = MatchArena::Of(scene)) {
        text += DescribeArena(*arena);
    } else {
        text += "Arena: none\n";
    }
    text += DescribeNavigation();
    text += DescribePhysics(scene, counts);
    return text;
}

} // namespace Development::Match
