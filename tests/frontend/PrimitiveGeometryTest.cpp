/*
 * Builds each primitive mesh and checks it vertex by vertex and triangle by triangle: its extent,
 * the length of its normals, and that its triangles face outward. The same test body runs once per
 * shape, with the expected values in the table at the end.
 */
#include "frontend/PrimitiveGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::PrimitiveShape;
using Engine::Vector3;

struct MeshCase {
    PrimitiveShape Mesh;
    const char* Name;
    Vector3 Extent; // half size on each axis
    bool Closed;
    Vector3 OpenFacing; // for open meshes, the way they face
};

// GoogleTest finds this overload by argument type and uses it to show the case by name instead of
// as raw bytes.
void PrintTo(const MeshCase& c, std::ostream* out)
{
    *out << c.Name;
}

class PrimitiveGeometryTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(PrimitiveGeometryTest, HasDocumentedExtentsAndOutwardTriangles)
{
    const MeshCase& c = GetParam();
    const Frontend::MeshGeometry geometry = Frontend::BuildPrimitiveGeometry(c.Mesh);
    ASSERT_FALSE(geometry.Indices.empty());
    ASSERT_EQ(geometry.Indices.size() % 3, 0u);
    // The bounds start inside out, so the first vertex replaces both.
    Vector3 low{1e9f, 1e9f, 1e9f};
    Vector3 high{-1e9f, -1e9f, -1e9f};
    for (const Frontend::MeshVertex& vertex : geometry.Vertices) {
        low = {std::min(low.x, vertex.Position.x), std::min(low.y, vertex.Position.y),
               std::min(low.z, vertex.Position.z)};
        high = {std::max(high.x, vertex.Position.x), std::max(high.y, vertex.Position.y),
                std::max(high.z, vertex.Position.z)};
        EXPECT_NEAR(vertex.Normal.Magnitude(), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(high.x, c.Extent.x, 1e-4f);
    EXPECT_NEAR(high.y, c.Extent.y, 1e-4f);
    EXPECT_NEAR(high.z, c.Extent.z, 1e-4f);
    EXPECT_NEAR(low.x, -c.Extent.x, 1e-4f);
    for (size_t i = 0; i < geometry.Indices.size(); i += 3) {
        ASSERT_LT(geometry.Indices[i + 2], geometry.Vertices.size());
        const Vector3 a = geometry.Vertices[geometry.Indices[i]].Position;
        const Vector3 b = geometry.Vertices[geometry.Indices[i + 1]].Position;
        const Vector3 cc = geometry.Vertices[geometry.Indices[i + 2]].Position;
        // The cross product follows the winding order, so swapping two indices of a triangle turns
        // it round and the dot product below goes negative. A triangle without area gives zero
        // length and fails first.
        const Vector3 face = Vector3::Cross(b - a, cc - a);
        ASSERT_GT(face.SqrMagnitude(), 0.0f);
        // Every mesh is convex around its origin, so outward means away from it.
        const Vector3 out = c.Closed ? (a + b + cc) / 3.0f : c.OpenFacing;
        EXPECT_GT(Vector3::Dot(face, out), 0.0f) << c.Name << " triangle " << i / 3;
    }
}

// Extents are half sizes: the capsule and cylinder are 2 high and 1 wide, the plane 10 by 10. The
// flat shapes pass through the origin, where a direction away from it means nothing, so they give
// their facing instead.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveGeometryTest,
    ::testing::Values(MeshCase{PrimitiveShape::Box, "box", {0.5f, 0.5f, 0.5f}, true, {}},
                      MeshCase{PrimitiveShape::Sphere, "sphere", {0.5f, 0.5f, 0.5f}, true, {}},
                      MeshCase{PrimitiveShape::Capsule, "capsule", {0.5f, 1.0f, 0.5f}, true, {}},
                      MeshCase{PrimitiveShape::Cylinder, "cylinder", {0.5f, 1.0f, 0.5f}, true, {}},
                      MeshCase{PrimitiveShape::Plane, "plane", {5.0f, 0.0f, 5.0f}, false, Vector3::Up()},
                      MeshCase{PrimitiveShape::Quad, "quad", {0.5f, 0.5f, 0.0f}, false, Vector3::Back()}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
