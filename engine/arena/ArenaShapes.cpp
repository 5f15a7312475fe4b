/*
 * Places the cells of a grid in the world, centred on the origin: columns run towards greater x
 * and rows towards smaller z, so row 0 lies along the edge with the greatest z. Fill sets the
 * bounds first, since BoxOf and PatchOf measure from them, and then each step reads the grid and
 * appends to the layout's lists. Ground, water, walls and cover are merged into rectangles, while
 * props and trees stay one per cell. The lists should be empty beforehand, as a second Fill would
 * add every shape again.
 */
#include "engine/arena/ArenaShapes.h"

#include "engine/arena/ArenaFormat.h"
#include "engine/arena/ArenaGrid.h"

#include <algorithm>

namespace Engine {

namespace {

// Props and trees stand inside their cell with room to pass between neighbours.
constexpr float PropFootprint = 0.8f;
// A share of the cell size, like the footprint: with 2 m cells a prop is 1.6 m wide and a trunk's
// radius is 0.6 m.
constexpr float TreeRadius = 0.3f;

bool IsKind(const ArenaLegendEntry& entry, ArenaCellKind kind)
{
    return entry.Kind == kind;
}

// Returns the centre and full size of a box standing on y = 0. The rectangle's column and row name
// its corner at the least x and greatest z. In a grid of 10 by 4 cells of 1 m, a rectangle at
// column 1, row 0, 3 wide and 1 deep with height 4.5 has its corner at x -4, z 2, so its centre is
// (-2.5, 2.25, 1.5).
ArenaBox BoxOf(const ArenaLayout& layout, const ArenaRect& rect, float height)
{
    const float size = layout.CellSize;
    const float minX = layout.BoundsMin.x + static_cast<float>(rect.Column) * size;
    const float maxZ = layout.BoundsMax.z - static_cast<float>(rect.Row) * size;
    const Vector3 extent{static_cast<float>(rect.Width) * size, height, static_cast<float>(rect.Height) * size};
    return {{minX + extent.x / 2.0f, height / 2.0f, maxZ - extent.z / 2.0f}, extent};
}

// Merges per symbol, so that walls of different heights stay apart.
void AddMergedBoxes(ArenaLayout& layout, const ArenaGrid& grid, ArenaCellKind kind, std::vector<ArenaBox>& boxes)
{
    // Holds one entry for each symbol of this kind that occurs in the grid, in the order first
    // met; the entry also supplies the height for that symbol's boxes.
    std::vector<ArenaLegendEntry> symbols;
    for (const ArenaCell& cell : grid.CellsWhere([kind](const ArenaLegendEntry& e) { return e.Kind == kind; })) {
        const ArenaLegendEntry& entry = grid.At(cell.Column, cell.Row);
        if (std::none_of(symbols.begin(), symbols.end(), [&](const auto& s) { return s.Symbol == entry.Symbol; })) {
            symbols.push_back(entry);
        }
    }
    for (const ArenaLegendEntry& symbol : symbols) {
        // Comparing symbols rather than heights means that two symbols of equal height still give
        // separate boxes.
        const auto same = [&symbol](const ArenaLegendEntry& e) { return e.Symbol == symbol.Symbol; };
        for (const ArenaRect& rect : grid.MergeRectangles(same)) {
            boxes.push_back(BoxOf(layout, rect, symbol.Height));
        }
    }
}

void AddGround(ArenaLayout& layout, const ArenaGrid& grid)
{
    // Everything but water counts as ground, so the floor also runs beneath walls, props and
    // marks. Height 0 makes these boxes flat at y = 0.
    const auto walkable = [](const ArenaLegendEntry& e) { return e.Kind != ArenaCellKind::Water; };
    for (const ArenaRect& rect : grid.MergeRectangles(walkable)) {
        layout.Ground.push_back(BoxOf(layout, rect, 0.0f));
    }
    const auto water = [](const ArenaLegendEntry& e) { return IsKind(e, ArenaCellKind::Water); };
    for (const ArenaRect& rect : grid.MergeRectangles(water)) {
        layout.Water.push_back(BoxOf(layout, rect, 0.0f));
    }
}

void AddStandingPieces(ArenaLayout& layout, const ArenaGrid& grid)
{
    // Neighbouring props aren't merged, even with the same symbol. Each is centred at half its
    // height, which puts its base on the ground.
    for (const ArenaCell& cell : grid.CellsWhere([](const auto& e) { return IsKind(e, ArenaCellKind::Prop); })) {
        const float height = grid.At(cell.Column, cell.Row).Height;
        const float side = layout.CellSize * PropFootprint;
        const Vector3 centre = layout.CellCenter(cell.Column, cell.Row);
        layout.Props.push_back({{centre.x, height / 2.0f, centre.z}, {side, height, side}});
    }
    for (const ArenaCell& cell : grid.CellsWhere([](const auto& e) { return IsKind(e, ArenaCellKind::Tree); })) {
        const float height = grid.At(cell.Column, cell.Row).Height;
        layout.Trees.push_back({layout.CellCenter(cell.Column, cell.Row), layout.CellSize * TreeRadius, height});
    }
}

ArenaPatch PatchOf(const ArenaLayout& layout, const std::vector<ArenaCell>& cells)
{
    ArenaPatch patch;
    const float half = layout.CellSize / 2.0f;
    // The bounds start inside out, at the layout's opposite corners, so that the first cell
    // replaces both. With 2 m cells centred at x -3 and -1, Min.x becomes -4 and Max.x becomes 0.
    patch.Min = {layout.BoundsMax.x, 0.0f, layout.BoundsMax.z};
    patch.Max = {layout.BoundsMin.x, 0.0f, layout.BoundsMin.z};
    for (const ArenaCell& cell : cells) {
        const Vector3 centre = layout.CellCenter(cell.Column, cell.Row);
        patch.Cells.push_back(centre);
        patch.Min = {std::min(patch.Min.x, centre.x - half), 0.0f, std::min(patch.Min.z, centre.z - half)};
        patch.Max = {std::max(patch.Max.x, centre.x + half), 0.0f, std::max(patch.Max.z, centre.z + half)};
    }
    return patch;
}

// Every kind of the format gets its entry, so that an arena without gems,
// say, has an empty list of them.
void AddMarks(ArenaLayout& layout, const ArenaGrid& grid, std::span<const ArenaMarkKind> marks)
{
    for (size_t i = 0; i < marks.size(); ++i) {
        // A legend entry refers to its mark kind by index, so the span must be in the order that
        // the grid's legend entries were numbered by.
        const auto ofKind = [i](const ArenaLegendEntry& e) {
            return IsKind(e, ArenaCellKind::Mark) && e.Mark == static_cast<int>(i);
        };
        const std::string name(marks[i].Name);
        if (marks[i].Shape == ArenaMarkShape::Patch) {
            std::vector<ArenaPatch>& patches = layout.Patches[name];
            // In a patch kind each connected group of cells becomes one patch; in the other branch
            // every cell is a place of its own.
            for (const std::vector<ArenaCell>& group : grid.ConnectedGroups(ofKind)) {
                patches.push_back(PatchOf(layout, group));
            }
        } else {
            std::vector<Vector3>& places = layout.Places[name];
            for (const ArenaCell& cell : grid.CellsWhere(ofKind)) {
                places.push_back(layout.CellCenter(cell.Column, cell.Row));
            }
        }
    }
}

} // namespace

void ArenaShapes::Fill(ArenaLayout& layout, const ArenaGrid& grid, std::span<const ArenaMarkKind> marks)
{
    layout.Columns = grid.Columns();
    layout.Rows = grid.Rows();
    // Ten columns and four rows of 1 m cells span x -5 .. 5 and z -2 .. 2.
    const float halfWidth = static_cast<float>(layout.Columns) * layout.CellSize / 2.0f;
    const float halfDepth = static_cast<float>(layout.Rows) * layout.CellSize / 2.0f;
    layout.BoundsMin = {-halfWidth, 0.0f, -halfDepth};
    layout.BoundsMax = {halfWidth, 0.0f, halfDepth};
    AddGround(layout, grid);
    AddMergedBoxes(layout, grid, ArenaCellKind::Wall, layout.Walls);
    AddMergedBoxes(layout, grid, ArenaCellKind::Cover, layout.Covers);
    AddStandingPieces(layout, grid);
    AddMarks(layout, grid, marks);
}

} // namespace Engine
