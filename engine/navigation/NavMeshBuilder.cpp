/*
 * Turns ground triangles and blocking shapes into a Detour mesh that can be searched for paths.
 * Build checks the settings and gathers the shapes into one triangle list, which fixes the bounds
 * of a voxel grid. The grid is rasterized, blocker volumes are marked unwalkable, the rest is
 * shrunk by the agent's radius, and what remains is cut into regions, contours and polygons. The
 * stages hand their results on through one RecastObjects, so their order is fixed. A stage that
 * fails throws, and the intermediate results are freed on success and failure alike.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include "engine/core/Format.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/internal/NavMeshDetour.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// Sides of the prism that stands in for a cylinder: enough for agents to round
// a tree trunk smoothly, few enough to keep the contours simple.
constexpr int CylinderSides = 12;
// One tile of up to 4096 by 4096 cells: 800 m square at 0.2 m cells.
constexpr long long MaxGridCells = 4096LL * 4096LL;

// Triangles ready for Recast: flat vertex array, indices, one area per triangle.
struct TriangleSoup {
    std::vector<float> Vertices;
    std::vector<int> Indices;
    // Its size is the triangle count, so it must gain one entry for every three indices;
    // AddTriangle keeps the two in step.
    std::vector<unsigned char> Areas;

    int VertexCount() const { return static_cast<int>(Vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(Areas.size()); }

    // Gives back the new vertex's index. Equal corners are stored again rather than shared, which
    // costs memory but changes nothing in the voxels.
    int AddVertex(const Vector3& v)
    {
        Vertices.insert(Vertices.end(), {v.x, v.y, v.z});
        return VertexCount() - 1;
    }
    void AddTriangle(int a, int b, int c, unsigned char area)
    {
        Indices.insert(Indices.end(), {a, b, c});
        Areas.push_back(area);
    }
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, unsigned char area)
    {
        // The compiler may run these three AddVertex calls in any order. Each returns the index of
        // its own corner, so the triangle comes out right whichever is stored first.
        AddTriangle(AddVertex(a), AddVertex(b), AddVertex(c), area);
    }
};

// Owns Recast's intermediate results, so an exception between two stages leaks nothing. Members
// not reached yet are null, which the free functions accept. Copying is off because two copies
// would free the same objects twice. Code that frees a member early must set it back to null.
struct RecastObjects {
    rcHeightfield* Solid = nullptr;
    rcCompactHeightfield* Compact = nullptr;
    rcContourSet* Contours = nullptr;
    rcPolyMesh* Polygons = nullptr;
    rcPolyMeshDetail* Detail = nullptr;

    RecastObjects() = default;
    RecastObjects(const RecastObjects&) = delete;
    RecastObjects& operator=(const RecastObjects&) = delete;
    ~RecastObjects()
    {
        rcFreeHeightField(Solid);
        rcFreeCompactHeightfield(Compact);
        rcFreeContourSet(Contours);
        rcFreePolyMesh(Polygons);
        rcFreePolyMeshDetail(Detail);
    }
};

[[noreturn]] void Fail(const char* step)
{
    throw std::runtime_error(Format("navigation mesh: {} failed", step));
}

void Require(bool ok, const char* step)
{
    if (!ok) {
        Fail(step);
    }
}

void RequirePositive(float value, const char* name)
{
    // Written as a negated comparison so that NaN fails as well: NaN > 0 is false. Infinity passes
    // that test and is caught by isfinite.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        throw std::invalid_argument(Format("navigation mesh: {} must be positive, got {}", name, value));
    }
}

// The height component of a unit normal is the cosine of the face's tilt from level. With a limit
// of 45 degrees the threshold is about 0.707: a 30 degree ramp gives 0.866 and is walkable, a 60
// degree one gives 0.5 and is not.
bool IsWalkableSlope(const Vector3& a, const Vector3& b, const Vector3& c, float maxSlopeDegrees)
{
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    // Either winding counts: level data need not agree on which side is up.
    return std::fabs(normal.y) >= std::cos(maxSlopeDegrees * Mathf::Deg2Rad);
}

void AddGround(TriangleSoup& soup, const NavMeshInput& input, float maxSlope)
{
    // Testing i + 2 against the size, instead of subtracting from an unsigned size, keeps an empty
    // list from wrapping around. One or two spare corners at the end are ignored.
    for (size_t i = 0; i + 2 < input.Ground.size(); i += 3) {
        const Vector3& a = input.Ground[i];
        const Vector3& b = input.Ground[i + 1];
        const Vector3& c = input.Ground[i + 2];
        // Ground that is too steep is still added, as an unwalkable surface, so that it takes up
        // voxels and limits the headroom of whatever lies beneath it.
        soup.AddTriangle(a, b, c, IsWalkableSlope(a, b, c, maxSlope) ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }
}

// Picks a corner by the bits of its number, turns it about the box's own centre and then moves it
// into the world. With half extents (1, 2, 3) and no yaw, corner 5 (bits 1 and 4) is the centre
// plus (1, -2, 3).
Vector3 BoxCorner(const NavBox& box, int corner)
{
    const float x = (corner & 1) != 0 ? box.HalfExtents.x : -box.HalfExtents.x;
    const float y = (corner & 2) != 0 ? box.HalfExtents.y : -box.HalfExtents.y;
    const float z = (corner & 4) != 0 ? box.HalfExtents.z : -box.HalfExtents.z;
    const float yaw = box.YawDegrees * Mathf::Deg2Rad;
    // Positive yaw turns forward (+z) toward right (+x).
    const float turnedX = x * std::cos(yaw) + z * std::sin(yaw);
    // At 90 degrees the sine is 1 and the cosine 0, so a local (0, 0, 1) ends up as (1, 0, 0).
    const float turnedZ = -x * std::sin(yaw) + z * std::cos(yaw);
    return box.Center + Vector3{turnedX, y, turnedZ};
}

void AddBox(TriangleSoup& soup, const NavBox& box)
{
    // The soup may already hold other shapes, so the box's corner numbers 0 to 7 are offset by the
    // index its first corner gets.
    int first = soup.VertexCount();
    for (int corner = 0; corner < 8; ++corner) {
        soup.AddVertex(BoxCorner(box, corner));
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z. Two triangles per face.
    static constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    // Each face lists its corners in order around the edge, and the split runs from the first to
    // the third. {0, 1, 3, 2} gives the triangles 0, 1, 3 and 0, 3, 2; listed as 0, 1, 2, 3 the
    // two halves would overlap and leave part of the face open.
    for (const auto& face : Faces) {
        soup.AddTriangle(first + face[0], first + face[1], first + face[2], RC_NULL_AREA);
        soup.AddTriangle(first + face[0], first + face[2], first + face[3], RC_NULL_AREA);
    }
}

// Builds a closed prism from 26 vertices: the two cap centres, then a bottom and a top vertex for
// each of the 12 sides. The ring lies on the radius, so the flat sides run slightly inside the
// true circle; MarkCylinders later covers the full radius for cylinders taller than a step.
void AddCylinder(TriangleSoup& soup, const NavCylinder& cylinder)
{
    const Vector3 top = cylinder.Base + Vector3{0.0f, cylinder.Height, 0.0f};
    const int bottomCentre = soup.AddVertex(cylinder.Base);
    const int topCentre = soup.AddVertex(top);
    const int ring = soup.VertexCount();
    for (int side = 0; side < CylinderSides; ++side) {
        const float angle = 2.0f * Mathf::Pi * static_cast<float>(side) / CylinderSides;
        const Vector3 offset{std::cos(angle) * cylinder.Radius, 0.0f, std::sin(angle) * cylinder.Radius};
        soup.AddVertex(cylinder.Base + offset);
        soup.AddVertex(top + offset);
    }
    for (int side = 0; side < CylinderSides; ++side) {
        const int low = ring + 2 * side;
        // The remainder joins the last side to the first: for side 11, low is ring + 22 and next
        // is ring + 0. Each side yields two wall triangles and one in each cap.
        const int next = ring + 2 * ((side + 1) % CylinderSides);
        soup.AddTriangle(low, next, low + 1, RC_NULL_AREA);
        soup.AddTriangle(next, next + 1, low + 1, RC_NULL_AREA);
        soup.AddTriangle(bottomCentre, next, low, RC_NULL_AREA);
        soup.AddTriangle(topCentre, low + 1, next + 1, RC_NULL_AREA);
    }
}

// Ground triangles get their area from their slope, while blockers are unwalkable even where their
// tops are flat. A low blocker can become walkable again in Rasterize.
TriangleSoup CollectTriangles(const NavMeshInput& input, const NavMeshBuildSettings& settings)
{
    TriangleSoup soup;
    AddGround(soup, input, settings.AgentMaxSlope);
    for (size_t i = 0; i + 2 < input.BlockingTriangles.size(); i += 3) {
        soup.AddTriangle(input.BlockingTriangles[i], input.BlockingTriangles[i + 1], input.BlockingTriangles[i + 2],
                         RC_NULL_AREA);
    }
    for (const NavBox& box : input.BlockingBoxes) {
        AddBox(soup, box);
    }
    for (const NavCylinder& cylinder : input.BlockingCylinders) {
        AddCylinder(soup, cylinder);
    }
    return soup;
}

rcConfig MakeConfig(const NavMeshBuildSettings& settings, const TriangleSoup& soup)
{
    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentMaxSlope;
    // Height and radius round up and climb rounds down, so the agent in voxels is never smaller or
    // more able than the real one. By default that is 20 cells of height, 4 of climb and 3 of
    // radius (0.5 / 0.2 = 2.5).
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    // Recast takes this length in cells: 12 m at 0.2 m cells is 60.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Converts square metres to a number of cells: one square metre at 0.2 m cells is about 25.
    config.minRegionArea = static_cast<int>(settings.MinRegionArea / (config.cs * config.cs));
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    // The bounds cover blockers as well as ground, so a blocker far outside the ground enlarges
    // the grid and counts toward its limit.
    rcCalcBounds(soup.Vertices.data(), soup.VertexCount(), config.bmin, config.bmax);
    // A cell of margin keeps flat or edge-on input from giving an empty grid.
    config.bmin[0] -= config.cs;
    config.bmin[2] -= config.cs;
    config.bmax[0] += config.cs;
    config.bmax[2] += config.cs;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Widening before the multiplication avoids int overflow: 100,000 by 100,000 cells is ten
    // billion. The limit is on the product, so a long level of 8192 by 2048 cells still fits.
    if (static_cast<long long>(config.width) * config.height > MaxGridCells) {
        throw std::runtime_error(Format("navigation mesh: the level is {} by {} cells, more than one tile holds",
                                        config.width, config.height));
    }
    return config;
}

void Rasterize(rcContext& context, const rcConfig& config, const TriangleSoup& soup, RecastObjects& objects)
{
    objects.Solid = rcAllocHeightfield();
    Require(objects.Solid != nullptr, "allocating the height field");
    Require(rcCreateHeightfield(&context, *objects.Solid, config.width, config.height, config.bmin, config.bmax,
                                config.cs, config.ch),
            "creating the height field");
    // The climb doubles as the merge threshold. Where surfaces merge in a column with tops no
    // further apart than this, the walkable area wins, so a blocker's underside resting on the
    // ground does not make that ground unwalkable by itself.
    Require(rcRasterizeTriangles(&context, soup.Vertices.data(), soup.VertexCount(), soup.Indices.data(),
                                 soup.Areas.data(), soup.TriangleCount(), *objects.Solid, config.walkableClimb),
            "rasterizing the level");
    // This filter makes an unwalkable surface walkable when it lies within a climb above a
    // walkable one, which is how a low blocker becomes a step. The next two then remove surfaces
    // beside drops deeper than a climb and those without headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *objects.Solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *objects.Solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *objects.Solid);
}

// The limit is inclusive: with the default climb, a blocker exactly 0.4 m high is still a step.
bool IsStep(float height, const NavMeshBuildSettings& settings)
{
    return height <= settings.AgentMaxClimb;
}

// Recast rasterizes surfaces, not solids: the floor inside a box taller than an
// agent would stay walkable under its lid. So the volume of every blocker is
// marked unwalkable too, from a climb below its bottom (so that it covers the
// ground it stands on) up to its top. Blockers no higher than a step stay steps.
void MarkBoxes(rcContext& context, const NavMeshInput& input, const NavMeshBuildSettings& settings,
               rcCompactHeightfield& compact)
{
    for (const NavBox& box : input.BlockingBoxes) {
        if (IsStep(2.0f * box.HalfExtents.y, settings)) {
            continue;
        }
        std::array<float, 12> footprint{};
        // None of these numbers has bit 2 set, so all four lie on the bottom face. They must go
        // around the outline, as 0, 1, 4, 5 would cross itself. Yaw leaves height alone, so the
        // footprint also holds for the top.
        static constexpr int Corners[4] = {0, 1, 5, 4}; // around the bottom face
        for (int i = 0; i < 4; ++i) {
            const Vector3 corner = BoxCorner(box, Corners[i]);
            footprint[3 * i] = corner.x;
            footprint[3 * i + 1] = corner.y;
            footprint[3 * i + 2] = corner.z;
        }
        // For a box 2 m high centred at height 1, the marked range is -0.4 to 2.0 with the default
        // climb, which takes in the ground at 0 despite voxel rounding.
        const float bottom = box.Center.y - box.HalfExtents.y - settings.AgentMaxClimb;
        rcMarkConvexPolyArea(&context, footprint.data(), 4, bottom, box.Center.y + box.HalfExtents.y, RC_NULL_AREA,
                             compact);
    }
}

void MarkCylinders(rcContext& context, const NavMeshInput& input, const NavMeshBuildSettings& settings,
                   rcCompactHeightfield& compact)
{
    for (const NavCylinder& cylinder : input.BlockingCylinders) {
        if (IsStep(cylinder.Height, settings)) {
            continue;
        }
        const DetourPoint base{cylinder.Base.x, cylinder.Base.y - settings.AgentMaxClimb, cylinder.Base.z};
        // The base was lowered by a climb, so the height grows by the same amount to leave the top
        // in place: a 3 m cylinder at 0 is marked from -0.4 over 3.4 m, ending at 3.0.
        rcMarkCylinderArea(&context, base.data(), cylinder.Radius, cylinder.Height + settings.AgentMaxClimb,
                           RC_NULL_AREA, compact);
    }
}

// Triangles do not say which side is inside, so the ground under any blocking
// triangle counts as inside: a closed shape blocks its whole footprint.
void MarkTriangles(rcContext& context, const NavMeshInput& input, rcCompactHeightfield& compact)
{
    for (size_t i = 0; i + 2 < input.BlockingTriangles.size(); i += 3) {
        std::array<float, 9> corners{};
        // Starts at the lowest float so that corners below zero still raise it.
        float top = -std::numeric_limits<float>::max();
        for (size_t k = 0; k < 3; ++k) {
            const Vector3& corner = input.BlockingTriangles[i + k];
            corners[3 * k] = corner.x;
            corners[3 * k + 1] = corner.y;
            corners[3 * k + 2] = corner.z;
            top = std::max(top, corner.y);
        }
        // Reaches from the bottom of the grid to the triangle's highest corner, over its whole
        // footprint. A triangle at height 3 blocks a floor at 0 below it, but not one at 5 above.
        // Unlike boxes and cylinders, low triangles get no exemption as steps.
        rcMarkConvexPolyArea(&context, corners.data(), 3, compact.bmin[1], top, RC_NULL_AREA, compact);
    }
}

void BuildRegions(rcContext& context, const rcConfig& config, const NavMeshInput& input,
                  const NavMeshBuildSettings& settings, RecastObjects& objects)
{
    objects.Compact = rcAllocCompactHeightfield();
    Require(objects.Compact != nullptr, "allocating the compact height field");
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *objects.Solid,
                                      *objects.Compact),
            "compacting the height field");
    // The compact field replaces the solid one, so its memory is released before the later stages
    // allocate theirs. Clearing the pointer keeps the destructor from freeing it again.
    rcFreeHeightField(objects.Solid);
    objects.Solid = nullptr;
    // Marking must come before the erosion below, so that the agent's radius is also kept clear
    // around the marked volumes. Marked afterwards, blockers would have mesh right up to their
    // sides.
    MarkBoxes(context, input, settings, *objects.Compact);
    MarkCylinders(context, input, settings, *objects.Compact);
    MarkTriangles(context, input, *objects.Compact);
    // Shrinking the walkable area by the agent's radius lets paths run through the
    // mesh's middle: an agent centred anywhere on it clears every wall.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *objects.Compact), "eroding by the agent radius");
    // Monotone regions never hold holes. Watershed regions may ring an obstacle,
    // and such a ring could lose its links to the ground around it (a walled
    // shrine with a prop in its middle ended up an island); layer regions keep
    // holes too, and triangulating one region's outline with a hundred tree
    // trunks merged in took seconds. Paths do not suffer from the thinner
    // polygons: corners come from the funnel over them, not their centres.
    Require(rcBuildRegionsMonotone(&context, *objects.Compact, 0, config.minRegionArea, 0), "building regions");
}

void BuildPolygons(rcContext& context, const rcConfig& config, RecastObjects& objects)
{
    objects.Contours = rcAllocContourSet();
    Require(objects.Contours != nullptr, "allocating contours");
    Require(rcBuildContours(&context, *objects.Compact, config.maxSimplificationError, config.maxEdgeLen,
                            *objects.Contours),
            "tracing contours");
    // Recast reports success even when there is nothing to trace, for instance when erosion has
    // eaten ground narrower than the agent. Stopping here gives a clear message instead of a
    // failure in a later stage.
    if (objects.Contours->nconts == 0) {
        throw std::runtime_error("navigation mesh: no walkable ground wide enough for the agent");
    }
    objects.Polygons = rcAllocPolyMesh();
    Require(objects.Polygons != nullptr, "allocating polygons");
    Require(rcBuildPolyMesh(&context, *objects.Contours, config.maxVertsPerPoly, *objects.Polygons),
            "building polygons");
    objects.Detail = rcAllocPolyMeshDetail();
    Require(objects.Detail != nullptr, "allocating the detail mesh");
    // Takes the compact field as well, because the detail mesh samples its heights to follow the
    // ground inside each polygon.
    Require(rcBuildPolyMeshDetail(&context, *objects.Polygons, *objects.Compact, config.detailSampleDist,
                                  config.detailSampleMaxError, *objects.Detail),
            "building the detail mesh");
    // Recast leaves the flags to its caller. The filter set up in MakeDetour accepts polygons by
    // this flag, so without it no search would find any.
    for (int i = 0; i < objects.Polygons->npolys; ++i) {
        objects.Polygons->flags[i] = NavPolygonWalkable;
    }
}

// The result borrows its arrays from the Recast objects and copies none of them, so it must be
// used up while those objects live.
dtNavMeshCreateParams MakeDetourParams(const rcConfig& config, const RecastObjects& objects,
                                       const NavMeshBuildSettings& settings)
{
    const rcPolyMesh& polygons = *objects.Polygons;
    const rcPolyMeshDetail& detail = *objects.Detail;
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour wants the agent's size in world units, unlike rcConfig, which counts in cells.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // Adds a tree of bounding boxes, which spares nearest-polygon searches a scan over every
    // polygon.
    params.buildBvTree = true;
    return params;
}

std::unique_ptr<NavMeshDetour> MakeDetour(const dtNavMeshCreateParams& params, const NavMeshBuildSettings& settings)
{
    unsigned char* data = nullptr;
    int size = 0;
    // Detour takes a non-const pointer but does not write through it, so the cast is harmless.
    Require(dtCreateNavMeshData(const_cast<dtNavMeshCreateParams*>(&params), &data, &size), "creating mesh data");
    auto detour = std::make_unique<NavMeshDetour>();
    detour->Mesh = dtAllocNavMesh();
    // With this flag a mesh that loads takes over the data and frees it later. When loading fails
    // the data still belongs to this function, hence the dtFree below.
    if (detour->Mesh == nullptr || dtStatusFailed(detour->Mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Fail("loading the mesh into Detour");
    }
    detour->Query = dtAllocNavMeshQuery();
    Require(detour->Query != nullptr, "allocating the query");
    // The query keeps a pointer to the mesh, so the two are stored together and the mesh must be
    // loaded first.
    Require(dtStatusSucceed(detour->Query->init(detour->Mesh, NavMeshDetour::MaxSearchNodes)),
            "initialising the query");
    detour->Filter.setIncludeFlags(NavPolygonWalkable);
    detour->HalfExtents = ToDetour(settings.QueryHalfExtents);
    return detour;
}

} // namespace

void NavMeshBuilder::Validate(const NavMeshBuildSettings& settings)
{
    RequirePositive(settings.AgentRadius, "AgentRadius");
    RequirePositive(settings.AgentHeight, "AgentHeight");
    RequirePositive(settings.CellSize, "CellSize");
    RequirePositive(settings.CellHeight, "CellHeight");
    RequirePositive(settings.QueryHalfExtents.x, "QueryHalfExtents.x");
    RequirePositive(settings.QueryHalfExtents.y, "QueryHalfExtents.y");
    RequirePositive(settings.QueryHalfExtents.z, "QueryHalfExtents.z");
    // The negated comparisons turn NaN away too. A climb of 0 is allowed, but a slope of 90 is
    // not: its cosine is about 0, and walls would pass as ground.
    if (!(settings.AgentMaxClimb >= 0.0f) || !(settings.AgentMaxSlope > 0.0f && settings.AgentMaxSlope < 90.0f)) {
        throw std::invalid_argument("navigation mesh: AgentMaxClimb must be at least 0 and AgentMaxSlope in (0, 90)");
    }
}

std::unique_ptr<NavMesh> NavMeshBuilder::Build(const NavMeshInput& input, const NavMeshBuildSettings& settings)
{
    Validate(settings);
    if (!input.HasGround()) {
        throw std::runtime_error("navigation mesh: the level has no walkable ground");
    }
    const TriangleSoup soup = CollectTriangles(input, settings);
    // Must run before MakeConfig, where a NaN or infinite corner would spoil the bounds and the
    // grid size converted from them to int.
    if (!std::all_of(soup.Vertices.begin(), soup.Vertices.end(), [](float v) { return std::isfinite(v); })) {
        throw std::invalid_argument("navigation mesh: the level has a corner that is not a finite number");
    }
    const rcConfig config = MakeConfig(settings, soup);
    // False switches off Recast's logging and timers; failures are reported through the return
    // values that Require checks.
    rcContext context(false);
    RecastObjects objects;
    Rasterize(context, config, soup, objects);
    BuildRegions(context, config, input, settings, objects);
    BuildPolygons(context, config, objects);
    auto detour = MakeDetour(MakeDetourParams(config, objects, settings), settings);
    // Taken from the polygon mesh rather than the input, so they include the cell of margin added
    // in MakeConfig.
    const Vector3 min = FromDetour(objects.Polygons->bmin);
    const Vector3 max = FromDetour(objects.Polygons->bmax);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour), settings, min, max));
}

} // namespace Engine
