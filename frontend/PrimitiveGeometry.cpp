/*
 * Builds the vertices and 16-bit indices of the built-in shapes. Flat shapes go through
 * GeometryWriter::Quad; round ones are first described as a profile, a list of rings from bottom
 * to top, which Revolve turns into a surface. Both paths end in Triangle, which settles the
 * winding from the vertex normals, so builders may list corners in either direction but must
 * supply outward normals.
 */
#include "frontend/PrimitiveGeometry.h"

#include "engine/math/Mathf.h"

#include <array>
#include <cmath>

namespace Frontend {

using Engine::Vector3;

namespace {

// The sphere has 17 rings of 24 vertices, 408 in all, well inside the range of a 16-bit index.
constexpr int RoundSegments = 24;
constexpr int SphereRings = 16;

// A circle of a surface of revolution around y: its radius, its height and the
// outward normal in the (radial, y) plane.
struct Ring {
    float Radius;
    float Height;
    float NormalRadial;
    float NormalY;
};

class GeometryWriter {
public:
    explicit GeometryWriter(MeshGeometry& target) : geometry(target) {}

    // Returns the index of the new vertex. The cast wraps past 65535, so one geometry may hold at
    // most 65536 vertices.
    std::uint16_t Vertex(const Vector3& position, const Vector3& normal)
    {
        geometry.Vertices.push_back({position, normal.Normalized()});
        return static_cast<std::uint16_t>(geometry.Vertices.size() - 1);
    }

    // Skips slivers and turns the triangle to face the way its normals say.
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c)
    {
        // For the Plane's first triangle the cross product is (10, 0, 0) x (10, 0, 10) = (0, -100,
        // 0), which points against the up normal, so b and c change places.
        const auto& v = geometry.Vertices;
        const Vector3 cross = Vector3::Cross(v[b].Position - v[a].Position, v[c].Position - v[a].Position);
        // Slivers are expected: a pole ring has all its vertices at practically one point, and the
        // cylinder's doubled rims coincide, so parts of the strips between rings have no area.
        if (cross.SqrMagnitude() < 1e-12f) {
            return;
        }
        const Vector3 normal = v[a].Normal + v[b].Normal + v[c].Normal;
        const bool outward = Vector3::Dot(cross, normal) >= 0.0f;
        geometry.Indices.insert(geometry.Indices.end(), {a, outward ? b : c, outward ? c : b});
    }

    // The corners must run around the edge, in either direction, because the two triangles share
    // the diagonal from corner 0 to corner 2.
    void Quad(const std::array<Vector3, 4>& corners, const Vector3& normal)
    {
        const std::uint16_t first = Vertex(corners[0], normal);
        for (size_t i = 1; i < corners.size(); ++i) {
            Vertex(corners[i], normal);
        }
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    }

    void Revolve(const std::vector<Ring>& rings)
    {
        // Taken before any ring is added, so the indices stay right when the geometry already
        // holds vertices. Ring r then starts at first + r * 24.
        const auto first = static_cast<std::uint16_t>(geometry.Vertices.size());
        for (const Ring& ring : rings) {
            AddRingVertices(ring);
        }
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            ConnectRings(static_cast<std::uint16_t>(first + r * RoundSegments),
                         static_cast<std::uint16_t>(first + (r + 1) * RoundSegments));
        }
    }

private:
    void AddRingVertices(const Ring& ring)
    {
        for (int s = 0; s < RoundSegments; ++s) {
            const float angle = 2.0f * Engine::Mathf::Pi * static_cast<float>(s) / RoundSegments;
            const float cosine = std::cos(angle);
            const float sine = std::sin(angle);
            Vertex({ring.Radius * cosine, ring.Height, ring.Radius * sine},
                   {ring.NormalRadial * cosine, ring.NormalY, ring.NormalRadial * sine});
        }
    }

    void ConnectRings(std::uint16_t lower, std::uint16_t upper)
    {
        for (int s = 0; s < RoundSegments; ++s) {
            // The last segment wraps to vertex 0 of the same ring (23 + 1 becomes 0), which closes
            // the surface without a duplicate seam vertex.
            const auto next = static_cast<std::uint16_t>((s + 1) % RoundSegments);
            const auto current = static_cast<std::uint16_t>(s);
            Triangle(lower + current, upper + current, upper + next);
            Triangle(lower + current, upper + next, lower + next);
        }
    }

    MeshGeometry& geometry;
};

// Rings of a sphere cap of `radius` centred at height `center`, from latitude
// `fromDegrees` to `toDegrees`.
void AppendSphereRings(std::vector<Ring>& rings, float radius, float center, float fromDegrees, float toDegrees,
                       int steps)
{
    // Both ends are included, so this adds steps + 1 rings, and steps must be above zero because
    // it divides. For the sphere, i = 8 of 16 gives latitude -90 + 180 * 8 / 16 = 0: the equator,
    // with radius 0.5 at height 0.
    for (int i = 0; i <= steps; ++i) {
        const float latitude =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
            Engine::Mathf::Deg2Rad;
        const float cosine = std::cos(latitude);
        const float sine = std::sin(latitude);
        rings.push_back({radius * cosine, center + radius * sine, cosine, sine});
    }
}

void BuildBox(GeometryWriter& writer)
{
    // Each of the six faces gets four vertices of its own, 24 in all, so that normals are not
    // shared across an edge. The axes u and v avoid the face's own axis; they are the same for
    // both sides, and Triangle corrects the winding.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            std::array<float, 3> n{};
            n[static_cast<size_t>(axis)] = side;
            const Vector3 normal{n[0], n[1], n[2]};
            const Vector3 u = axis == 0 ? Vector3::Forward() : Vector3::Right();
            const Vector3 v = axis == 1 ? Vector3::Forward() : Vector3::Up();
            const Vector3 center = normal * 0.5f;
            writer.Quad({center - u * 0.5f - v * 0.5f, center + u * 0.5f - v * 0.5f, center + u * 0.5f + v * 0.5f,
                         center - u * 0.5f + v * 0.5f},
                        normal);
        }
    }
}

std::vector<Ring> SphereProfile()
{
    std::vector<Ring> rings;
    AppendSphereRings(rings, 0.5f, 0.0f, -90.0f, 90.0f, SphereRings);
    return rings;
}

// Two half spheres centred at -0.5 and 0.5, so the shape is 2 high and 1 wide. The straight side
// needs no rings of its own: it appears when Revolve joins the two equators.
std::vector<Ring> CapsuleProfile()
{
    std::vector<Ring> rings;
    AppendSphereRings(rings, 0.5f, -0.5f, -90.0f, 0.0f, SphereRings / 2);
    AppendSphereRings(rings, 0.5f, 0.5f, 0.0f, 90.0f, SphereRings / 2);
    return rings;
}

std::vector<Ring> CylinderProfile()
{
    // Duplicated rims give the caps and the side their own normals.
    return {{0.0f, -1.0f, 0.0f, -1.0f}, {0.5f, -1.0f, 0.0f, -1.0f}, {0.5f, -1.0f, 1.0f, 0.0f},
            {0.5f, 1.0f, 1.0f, 0.0f},   {0.5f, 1.0f, 0.0f, 1.0f},   {0.0f, 1.0f, 0.0f, 1.0f}};
}

} // namespace

MeshGeometry BuildPrimitiveGeometry(Engine::PrimitiveShape mesh)
{
    MeshGeometry geometry;
    GeometryWriter writer(geometry);
    // A value outside these cases leaves the geometry empty.
    switch (mesh) {
    case Engine::PrimitiveShape::Box:
        BuildBox(writer);
        break;
    case Engine::PrimitiveShape::Sphere:
        writer.Revolve(SphereProfile());
        break;
    case Engine::PrimitiveShape::Capsule:
        writer.Revolve(CapsuleProfile());
        break;
    case Engine::PrimitiveShape::Cylinder:
        writer.Revolve(CylinderProfile());
        break;
    case Engine::PrimitiveShape::Plane:
        writer.Quad({Vector3{-5, 0, -5}, Vector3{5, 0, -5}, Vector3{5, 0, 5}, Vector3{-5, 0, 5}}, Vector3::Up());
        break;
    case Engine::PrimitiveShape::Quad:
        writer.Quad(
            {Vector3{-0.5f, -0.5f, 0}, Vector3{0.5f, -0.5f, 0}, Vector3{0.5f, 0.5f, 0}, Vector3{-0.5f, 0.5f, 0}},
            Vector3::Back());
        break;
    }
    return geometry;
}

} // namespace Frontend
