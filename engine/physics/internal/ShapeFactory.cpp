/*
 * Turns a shape description into Bullet collision objects in two stages: the description is first
 * made usable, then a box, sphere, capsule or triangle mesh is built from the result. For a mesh
 * the shape, its view of the vertex data and its edge table come back together, because the shape
 * keeps plain pointers to the other two. The description's centre is checked but not built into
 * the shape, which stays around its own origin.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/internal/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>

namespace Engine::PhysicsInternal {

namespace {

constexpr float MinimumSize = 0.001f;
// Bullet rounds box corners by its margin; thin boxes need a thinner one.
constexpr float BoxMargin = 0.04f;

float UsableSize(float value, const char* what)
{
    // The finite test comes with the minimum so that infinity is refused as well as NaN, zero and
    // negative values.
    if (std::isfinite(value) && value >= MinimumSize) {
        return value;
    }
    Log::Error(Format("Physics: collider {} {} is not usable; {} is used instead", what, value, MinimumSize));
    return MinimumSize;
}

bool MeshIsUsable(const TriangleMesh* mesh)
{
    if (mesh == nullptr || mesh->Indices.size() < 3 || mesh->Indices.size() % 3 != 0) {
        return false;
    }
    // One index past the vertices would make Bullet read outside the array, so a single bad one
    // rejects the whole mesh.
    const auto vertexCount = static_cast<uint32_t>(mesh->Vertices.size());
    return std::all_of(mesh->Indices.begin(), mesh->Indices.end(), [&](uint32_t i) { return i < vertexCount; });
}

std::unique_ptr<btCollisionShape> MakeBox(const Vector3& size)
{
    const btVector3 half = ToBullet(size) * 0.5f;
    auto box = std::make_unique<btBoxShape>(half);
    const float thinnest = half[half.minAxis()];
    // A box 0.1 thick has a half size of 0.05 and gets a margin of 0.01; from a half size of 0.2
    // up, the margin stays at 0.04.
    box->setMargin(std::min(BoxMargin, 0.2f * thinnest));
    return box;
}

BuiltShape MakeMesh(const std::shared_ptr<const TriangleMesh>& mesh)
{
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->Indices.size() / 3);
    // Bullet reads the caller's arrays in place, so the mesh data has to outlive the shape.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->Indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->Vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->Vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    auto interface = std::make_unique<btTriangleIndexVertexArray>();
    interface->addIndexedMesh(part, PHY_INTEGER);
    BuiltShape built;
    // The constructor builds the triangle tree at once, so the interface must already hold the
    // mesh.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(interface.get(), true);
    built.EdgeInfo = std::make_unique<btTriangleInfoMap>();
    // This also stores a pointer to the map in the shape, so the map must live as long as the
    // shape is used.
    btGenerateInternalEdgeInfo(shape.get(), built.EdgeInfo.get());
    built.Shape = std::move(shape);
    built.MeshInterface = std::move(interface);
    return built;
}

} // namespace

ShapeDesc SanitizeShape(const ShapeDesc& desc)
{
    ShapeDesc usable = desc;
    if (!usable.Centre.IsFinite()) {
        Log::Error("Physics: collider centre is not finite; the origin is used instead");
        usable.Centre = Vector3::Zero();
    }
    switch (usable.Kind) {
    case ShapeKind::Box:
        usable.Size = {UsableSize(desc.Size.x, "width"), UsableSize(desc.Size.y, "height"),
                       UsableSize(desc.Size.z, "depth")};
        break;
    case ShapeKind::Sphere:
        usable.Radius = UsableSize(desc.Radius, "radius");
        break;
    case ShapeKind::Capsule:
        usable.Radius = UsableSize(desc.Radius, "radius");
        // Height counts both round ends, so it can't be below the diameter: radius 0.5 with height
        // 0.6 becomes height 1.
        usable.Height = std::max(UsableSize(desc.Height, "height"), 2.0f * usable.Radius);
        break;
    case ShapeKind::Mesh:
        if (!MeshIsUsable(desc.Mesh.get())) {
            Log::Error("Physics: mesh collider has no usable triangles; a small box is used instead");
            usable = ShapeDesc::Box(Vector3::One() * 0.01f, usable.Centre);
        }
        break;
    }
    return usable;
}

BuiltShape BuildShape(const ShapeDesc& desc)
{
    const ShapeDesc usable = SanitizeShape(desc);
    BuiltShape built;
    switch (usable.Kind) {
    case ShapeKind::Box:
        built.Shape = MakeBox(usable.Size);
        break;
    case ShapeKind::Sphere:
        built.Shape = std::make_unique<btSphereShape>(usable.Radius);
        break;
    case ShapeKind::Capsule:
        // Bullet wants only the straight part between the ends; height 2 with radius 0.5 gives 1,
        // and the cleaned height keeps this from going negative.
        built.Shape = std::make_unique<btCapsuleShape>(usable.Radius, usable.Height - 2.0f * usable.Radius);
        break;
    case ShapeKind::Mesh:
        built = MakeMesh(usable.Mesh);
        break;
    }
    return built;
}

} // namespace Engine::PhysicsInternal
