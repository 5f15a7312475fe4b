/*
 * Builds the sandbox's hiding bushes and breakable crates at runtime and finds the bush nearest a
 * point. MakeBushPatch lays out a grid and calls MakeBush for each cell; MakeCrate builds one
 * crate and returns a reference to it. Both kinds of piece are created inactive, given their tag,
 * layer, collider and mesh, then the components of an arena template, and switched on last. The
 * HideZone tag ties the bushes together: BushLook and NearestBush search by it, so arena bushes
 * carrying the tag count as well as those made here.
 */
#include "game/characters/sandbox/SandboxScenery.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/ArenaPieces.h"
#include "game/shell/WeaponNames.h"

#include <optional>
#include <string>

namespace Development::Characters {

namespace {

// As the arena's bushes are drawn: a round shrub a little wider than its cell.
constexpr float BushHeight = 1.2f;
constexpr float BushSpread = 1.15f;
// Taller than the drawn shrub (1.5 against 1.2), so the hiding zone reaches above its top.
constexpr float BushTriggerHeight = 1.5f;

// When the library has no such template, the piece keeps just what was built here.
void GiveComponentsOf(Engine::Runtime& runtime, const char* templateName, Engine::SceneObject& piece)
{
    if (const Engine::SceneObject* original = runtime.Templates().Find(templateName)) {
        Environment::ArenaPieces::CopyComponents(*original, piece);
    }
}

// The arena's own bushes, when it has any, so the sandbox's look the same.
Engine::Material BushLook(const Engine::Runtime& runtime)
{
    for (const Engine::SceneObject* bush : runtime.FindObjectsWithTag(Tags::HideZone)) {
        if (const auto* mesh = bush->GetComponent<Engine::MeshRenderer>()) {
            return mesh->Material;
        }
    }
    Engine::Material green;
    green.Color = {0.35f, 0.6f, 0.25f, 1.0f};
    green.Transparency = 0.8f;
    return green;
}

} // namespace

void SandboxScenery::MakeBushPatch(Engine::Runtime& runtime, const Engine::Vector3& centre, int columns, int rows)
{
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Centres the grid on the patch: 3 columns give offsets of -1, 0 and 1, and 2 columns
            // give -0.5 and 0.5. Dividing as floats keeps those half cells. A count of zero or
            // less makes no bush.
            const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * CellSize;
            const float z = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * CellSize;
            MakeBush(runtime, {centre.x + x, 0.0f, centre.z + z});
        }
    }
}

void SandboxScenery::MakeBush(Engine::Runtime& runtime, const Engine::Vector3& at)
{
    // Built inactive: a collider enters the physics world with the shape it
    // has when it is first enabled.
    Engine::SceneObject& bush = runtime.CreateObject("Sandbox Bush");
    bush.SetActive(false);
    bush.SetTag(std::string(Tags::HideZone));
    bush.SetLayer(Engine::LayerNames::Index("HideZone"));
    bush.GetTransform().SetPosition(at);
    auto& trigger = bush.AddComponent<Engine::BoxCollider>();
    // Raised by half its height, so the box stands on the ground instead of being sunk halfway
    // into it.
    trigger.Centre = {0.0f, BushTriggerHeight / 2.0f, 0.0f};
    trigger.Size = {CellSize, BushTriggerHeight, CellSize};
    trigger.IsTrigger = true;
    auto& mesh = bush.AddComponent<Engine::MeshRenderer>();
    mesh.Shape = Engine::PrimitiveShape::Sphere;
    mesh.Centre = {0.0f, BushHeight / 2.0f, 0.0f};
    mesh.Size = {CellSize * BushSpread, BushHeight, CellSize * BushSpread};
    mesh.Material = BushLook(runtime);
    GiveComponentsOf(runtime, Environment::ArenaPieces::BushTemplate, bush);
    bush.SetActive(true);
}

Engine::SceneObject& SandboxScenery::MakeCrate(Engine::Runtime& runtime, const Engine::Vector3& at)
{
    Engine::SceneObject& crate = runtime.CreateObject("Crate");
    crate.SetActive(false);
    crate.SetTag(std::string(Tags::DestroyableObject));
    crate.SetLayer(Engine::LayerNames::Index("Prop"));
    // The height of `at` is dropped, so the crate's base sits at ground level.
    crate.GetTransform().SetPosition({at.x, 0.0f, at.z});
    const Engine::Vector3 size = Engine::Vector3::One() * CrateSize;
    auto& box = crate.AddComponent<Engine::BoxCollider>();
    box.Centre = {0.0f, CrateSize / 2.0f, 0.0f};
    box.Size = size;
    auto& mesh = crate.AddComponent<Engine::MeshRenderer>();
    mesh.Centre = {0.0f, CrateSize / 2.0f, 0.0f};
    mesh.Size = size;
    mesh.Material.Color = {0.62f, 0.42f, 0.22f, 1.0f};
    GiveComponentsOf(runtime, Environment::ArenaPieces::PropTemplate, crate);
    crate.SetActive(true);
    return crate;
}

Engine::Vector3 SandboxScenery::NearestBush(const Engine::Runtime& runtime, const Engine::Vector3& from)
{
    std::optional<Engine::Vector3> nearest;
    for (const Engine::SceneObject* bush : runtime.FindObjectsWithTag(Tags::HideZone)) {
        const Engine::Vector3 at = bush->GetTransform().GetPosition();
        // The strict comparison keeps the first bush found when two are equally far away.
        if (!nearest || Engine::Vector3::Distance(at, from) < Engine::Vector3::Distance(*nearest, from)) {
            nearest = at;
        }
    }
    return nearest.value_or(from);
}

} // namespace Development::Characters
