#include "engine/physics/MeshCollider.h"

#include <utility>

namespace Engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles)
{
    Vertices = std::move(vertices);
    Triangles = std::move(triangles);
    ApplyShapeFields();
}

ShapeDesc MeshCollider::MakeShape(const Vector3& lossyScale) const
{
    if (!HasShape()) {
        // A stand-in the collider keeps disabled until it has triangles.
        return ShapeDesc::Box(Vector3::One() * 0.01f);
    }
    if (cache.Mesh == nullptr || cache.Scale != lossyScale || cache.Centre != Centre || cache.Vertices != Vertices ||
        cache.Triangles != Triangles) {
        auto mesh = std::make_shared<TriangleMesh>();
        for (const Vector3& vertex : Vertices) {
            mesh->Vertices.push_back(Vector3::Scale(vertex + Centre, lossyScale));
        }
        for (int index : Triangles) {
            // A negative index cannot name a vertex; the server refuses the mesh.
            mesh->Indices.push_back(index >= 0 ? static_cast<uint32_t>(index) : UINT32_MAX);
        }
        cache = {Vertices, Triangles, lossyScale, Centre, std::move(mesh)};
    }
    return ShapeDesc::FromMesh(cache.Mesh);
}

} // namespace Engine
