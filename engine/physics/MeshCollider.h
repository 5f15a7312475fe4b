#pragma once

#include "engine/physics/Collider.h"

#include <memory>
#include <vector>

namespace Engine {

// Static triangles in the object's frame (three vertex indices per triangle;
// a triangle's outside is where (v1 - v0) x (v2 - v0) points). Meant for
// scenery: on a rigidbody it would not move with it.
class MeshCollider : public ComponentOf<MeshCollider, Collider> {
public:
    std::vector<Vector3> Vertices;
    std::vector<int> Triangles;

    template <class F>
    static void Fields(F& f)
    {
        Collider::Fields(f);
        f("Vertices", &MeshCollider::Vertices);
        f("Triangles", &MeshCollider::Triangles);
    }

    // New triangles for a collider already in play (it joins the pairs once it has some).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    ShapeDesc MakeShape(const Vector3& lossyScale) const override;
    bool HasShape() const override { return !Triangles.empty(); }

private:
    // The scaled mesh, rebuilt only when the triangles or the scale change.
    struct Cache {
        std::vector<Vector3> Vertices;
        std::vector<int> Triangles;
        Vector3 Scale;
        Vector3 Centre;
        std::shared_ptr<const TriangleMesh> Mesh;
    };
    mutable Cache cache;
};

} // namespace Engine
