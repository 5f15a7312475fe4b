/*
 * Builds the scene objects of an arena from its layout and look. The constructor resolves the
 * physics layers, then Build makes the root, hangs the ground, walls, cover, trees, water and
 * props under it, lets the format add its marks, and finishes with a camera and a light outside
 * the root. Components are filled in first and then handed to the runtime with AttachUncreated.
 * The format calls back into the helpers here, which rely on the root already being set.
 */
#include "engine/arena/ArenaBuilder.h"

#include "engine/arena/ArenaFormat.h"
#include "engine/arena/ArenaMap.h"
#include "engine/core/Format.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/DataValue.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// The ground is a slab whose top is at height 0.
constexpr float GroundThickness = 1.0f;
// Water stops characters up to this height and shows its surface a little
// below the shore.
constexpr float WaterWallHeight = 2.0f;
constexpr float WaterSurfaceDepth = 0.15f;
// Water reaches from -0.5 up to the visible surface at -0.15, while its collider goes on to 2.
constexpr float WaterDepth = 0.5f;
// A tree's crown, relative to its height, kept within the cells around it.
constexpr float CrownShare = 0.45f;
constexpr float CrownFlatness = 0.7f;
// The overview camera: tilted from the near (-z) edge, the whole arena in
// view on a wide screen.
constexpr float CameraPitch = 55.0f;
// Used as the vertical angle when the camera distance is worked out.
constexpr float CameraFieldOfView = 50.0f;
constexpr float CameraAspect = 16.0f / 9.0f;
constexpr float CameraMargin = 1.15f;
// Down and away from the camera, so that the faces it sees are lit.
constexpr Vector3 SunlightDirection{-0.35f, -0.8f, 0.5f};

// Only x and z come from the box. With a thickness of 1 the centre lies at -0.5, which puts the
// top at 0.
Vector3 GroundCentre(const ArenaBox& box)
{
    return {box.Center.x, -GroundThickness / 2.0f, box.Center.z};
}

} // namespace

// The look is copied and the layout shared, but runtime, scene and format are held by reference
// and must outlive the builder. Finding the layers here makes a missing one throw before any
// object exists.
ArenaBuilder::ArenaBuilder(Runtime& owner, Scene& target, std::shared_ptr<const ArenaLayout> built,
                           const ArenaLook& arenaLook, const ArenaFormat& arenaFormat)
    : runtime(owner), scene(target), layout(std::move(built)), look(arenaLook), format(arenaFormat),
      layers(FindLayers())
{
}

int ArenaBuilder::LayerIndex(const char* name)
{
    const int index = LayerNames::IndexOr(name, -1);
    if (index < 0) {
        throw DataError(
            Format("no physics layer \"{}\": install the physics components before the arena scenes", name));
    }
    return index;
}

ArenaBuilder::Layers ArenaBuilder::FindLayers()
{
    // Filled by position, so the order must match the fields of Layers; all are ints, and a swap
    // would compile unnoticed.
    return {LayerIndex("Ground"), LayerIndex("Wall"), LayerIndex("Prop"), LayerIndex("PlayerOnly")};
}

SceneObject& ArenaBuilder::Build(const DataValue& gameLook, ReadContext& context)
{
    // Set before anything else, because BuildPlaces reaches the root through Root() while the
    // format builds its marks.
    arena = &runtime.BuildObject(scene, "Arena", nullptr);
    auto map = std::make_unique<ArenaMap>();
    map->SetLayout(layout);
    runtime.AttachUncreated(*arena, std::move(map));
    Transform& root = arena->GetTransform();
    BuildGround(root);
    BuildBlocks(root, "Walls", layout->Walls, look.Walls);
    BuildBlocks(root, "Cover", layout->Covers, look.Cover);
    BuildTrees(root);
    BuildWater(root);
    BuildProps(root);
    format.BuildMarks(*this, gameLook, context);
    BuildCamera();
    BuildLight();
    return *arena;
}

Transform& ArenaBuilder::Root()
{
    // Null until Build has run its first step, so a format can't use the root, or BuildPlaces, any
    // earlier.
    if (arena == nullptr) {
        throw std::logic_error("the arena's root is made by Build");
    }
    return arena->GetTransform();
}

SceneObject& ArenaBuilder::Group(const std::string& name, Transform& parent, int layer)
{
    SceneObject& group = runtime.BuildObject(scene, name, &parent);
    group.SetLayer(layer);
    return group;
}

SceneObject& ArenaBuilder::Piece(const std::string& templateName, const std::string& name, Transform& parent)
{
    if (templateName.empty()) {
        return runtime.BuildObject(scene, name, &parent);
    }
    const SceneObject* original = runtime.Templates().Find(templateName);
    if (original == nullptr) {
        throw DataError(Format("no template named \"{}\"", templateName));
    }
    SceneObject& piece = runtime.CloneInto(*original, scene, &parent, false);
    // Replaces whatever name the clone has, so that pieces from one template can be told apart.
    piece.SetName(name);
    return piece;
}

void ArenaBuilder::AddRenderer(SceneObject& object, PrimitiveShape shape, const Vector3& centre, const Vector3& size,
                               const Material& material)
{
    auto renderer = std::make_unique<MeshRenderer>();
    renderer->Shape = shape;
    renderer->Centre = centre;
    renderer->Size = size;
    renderer->Material = material;
    runtime.AttachUncreated(object, std::move(renderer));
}

void ArenaBuilder::AddBlock(SceneObject& object, const Vector3& centre, const Vector3& size, const Material& material)
{
    auto collider = std::make_unique<BoxCollider>();
    collider->Centre = centre;
    collider->Size = size;
    runtime.AttachUncreated(object, std::move(collider));
    // The same centre and size as the collider, so what is seen is what blocks.
    AddRenderer(object, PrimitiveShape::Box, centre, size, material);
}

void ArenaBuilder::BuildGround(Transform& root)
{
    SceneObject& ground = Group("Ground", root, layers.Ground);
    for (const ArenaBox& box : layout->Ground) {
        AddBlock(ground, GroundCentre(box), {box.Size.x, GroundThickness, box.Size.z}, look.Ground);
    }
}

void ArenaBuilder::BuildBlocks(Transform& root, const std::string& name, const std::vector<ArenaBox>& boxes,
                               const Material& material)
{
    // Walls and cover both come through here and share the Wall layer; they differ in group name
    // and material.
    SceneObject& group = Group(name, root, layers.Wall);
    for (const ArenaBox& box : boxes) {
        AddBlock(group, box.Center, box.Size, material);
    }
}

void ArenaBuilder::BuildTrees(Transform& root)
{
    SceneObject& trees = Group("Trees", root, layers.Wall);
    for (const ArenaCylinder& tree : layout->Trees) {
        // Base is the foot of the tree, while collider and mesh are placed by their middle.
        const Vector3 middle = tree.Base + Vector3{0.0f, tree.Height / 2.0f, 0.0f};
        auto trunk = std::make_unique<CapsuleCollider>();
        trunk->Centre = middle;
        trunk->Radius = tree.Radius;
        trunk->Height = tree.Height;
        runtime.AttachUncreated(trees, std::move(trunk));
        // The cylinder mesh is 2 high and 1 across.
        AddRenderer(trees, PrimitiveShape::Cylinder, middle,
                    {tree.Radius * 2.0f, tree.Height / 2.0f, tree.Radius * 2.0f}, look.TreeTrunks);
        // The cell limit holds back the crowns of tall trees: at height 6 and cell size 1, 2.7 is
        // cut to 2.5.
        const float crown = std::min(tree.Height * CrownShare, layout->CellSize * 2.5f);
        // Sinks the crown's centre a little below the treetop, here by 2.5 * 0.7 * 0.3 = 0.525, to
        // 5.475.
        const Vector3 top = tree.Base + Vector3{0.0f, tree.Height - crown * CrownFlatness * 0.3f, 0.0f};
        AddRenderer(trees, PrimitiveShape::Sphere, top, {crown, crown * CrownFlatness, crown}, look.TreeCrowns);
    }
}

void ArenaBuilder::BuildWater(Transform& root)
{
    SceneObject& water = Group("Water", root, layers.PlayerOnly);
    for (const ArenaBox& box : layout->Water) {
        const float bottom = -WaterDepth;
        auto wall = std::make_unique<BoxCollider>();
        // Spans -0.5 to 2: centre 0.75, height 2.5. The box's own height is not used.
        wall->Centre = {box.Center.x, (bottom + WaterWallHeight) / 2.0f, box.Center.z};
        wall->Size = {box.Size.x, WaterWallHeight - bottom, box.Size.z};
        runtime.AttachUncreated(water, std::move(wall));
        const float surfaceHeight = WaterDepth - WaterSurfaceDepth;
        // Drawn apart from the collider and much lower: 0.35 high around -0.325, so the top ends
        // at -0.15.
        AddRenderer(water, PrimitiveShape::Box, {box.Center.x, bottom + surfaceHeight / 2.0f, box.Center.z},
                    {box.Size.x, surfaceHeight, box.Size.z}, look.Water);
    }
}

void ArenaBuilder::BuildProps(Transform& root)
{
    SceneObject& props = Group("Props", root);
    int number = 0;
    for (const ArenaBox& box : layout->Props) {
        // Unlike walls, each prop is an object of its own, with its own tag, layer and position.
        // Numbers start at 1.
        SceneObject& prop = Piece(look.PropTemplate, Format("Prop {}", ++number), props.GetTransform());
        prop.SetTag("DestroyableObject");
        prop.SetLayer(layers.Prop);
        prop.GetTransform().SetLocalPosition({box.Center.x, 0.0f, box.Center.z});
        // Relative to the prop, which stands at height 0; raising the block by half its height
        // rests it on the ground.
        AddBlock(prop, {0.0f, box.Size.y / 2.0f, 0.0f}, box.Size, look.Props);
    }
}

SceneObject& ArenaBuilder::BuildPlaces(const std::string& group, const std::string& name,
                                       const std::vector<Vector3>& places, std::string_view tag)
{
    SceneObject& holder = Group(group, Root());
    int number = 0;
    for (const Vector3& place : places) {
        SceneObject& marker = runtime.BuildObject(scene, Format("{} {}", name, ++number), &holder.GetTransform());
        // Without a tag the markers keep the one they were made with.
        if (!tag.empty()) {
            marker.SetTag(std::string(tag));
        }
        marker.GetTransform().SetLocalPosition(place);
    }
    return holder;
}

void ArenaBuilder::BuildCamera()
{
    SceneObject& object = runtime.BuildObject(scene, "Main Camera", nullptr);
    object.SetTag("MainCamera");
    auto camera = std::make_unique<Camera>();
    camera->FieldOfView = CameraFieldOfView;
    camera->ClearColor = look.Background;
    const Vector3 centre = (layout->BoundsMin + layout->BoundsMax) / 2.0f;
    const float halfWidth = (layout->BoundsMax.x - layout->BoundsMin.x) / 2.0f;
    const float halfDepth = (layout->BoundsMax.z - layout->BoundsMin.z) / 2.0f;
    // Half the width is turned into the screen height it needs, and the larger demand wins. An
    // arena 40 wide and 20 deep gives max(10, 20 / 1.78) = 11.25.
    const float reach = std::max(halfDepth, halfWidth / CameraAspect);
    // Half the view angle and the reach form a right triangle: 11.25 / tan(25°) is about 24.1, and
    // the margin makes it 27.7.
    const float distance = reach / std::tan(CameraFieldOfView * Mathf::Deg2Rad / 2.0f) * CameraMargin;
    const float pitch = CameraPitch * Mathf::Deg2Rad;
    // Only ever raises the far plane, so a large arena isn't clipped and a small one keeps the
    // default.
    camera->FarClip = std::max(camera->FarClip, distance * 3.0f);
    // The pointer is empty after this, so every camera setting has to come before it.
    runtime.AttachUncreated(object, std::move(camera));
    // Sine and cosine make a unit vector, so the camera stands exactly `distance` from the centre:
    // for 27.7, about 22.7 up and 15.9 towards -z.
    object.GetTransform().SetPosition(centre + Vector3{0.0f, std::sin(pitch), -std::cos(pitch)} * distance);
    // Must follow the move, since the direction depends on where the camera stands.
    object.GetTransform().LookAt(centre);
}

void ArenaBuilder::BuildLight()
{
    SceneObject& sun = runtime.BuildObject(scene, "Sun", nullptr);
    // Only the rotation is set; a directional light shines the same way wherever it stands.
    sun.GetTransform().SetRotation(Quaternion::LookRotation(SunlightDirection));
    runtime.AttachUncreated(sun, std::make_unique<Light>());
}

} // namespace Engine
