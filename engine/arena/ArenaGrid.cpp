/*
 * Stores the cells row by row in one flat vector and searches them with a test supplied by the
 * caller. Matching cells can be listed, merged into rectangles or gathered into connected groups.
 * The searches scan from row 0, left to right, which fixes the order of their results. The two
 * that combine cells track the used ones in a local bitmap, so the grid itself stays unchanged.
 * Set and At expect a column and row inside the grid.
 */
#include "engine/arena/ArenaGrid.h"

namespace Engine {

ArenaGrid::ArenaGrid(int columnCount, int rowCount)
    : columns(columnCount), rows(rowCount), cells(static_cast<size_t>(columnCount * rowCount))
{
}

void ArenaGrid::Set(int column, int row, const ArenaLegendEntry& entry)
{
    cells[static_cast<size_t>(Index(column, row))] = entry;
}

const ArenaLegendEntry& ArenaGrid::At(int column, int row) const
{
    return cells[static_cast<size_t>(Index(column, row))];
}

// Counts passing, untaken cells rightwards from the given one; 0 means that cell itself is taken
// or fails the test.
int ArenaGrid::RunWidth(int column, int row, const CellTest& test, const std::vector<bool>& taken) const
{
    int width = 0;
    while (column + width < columns && !taken[static_cast<size_t>(Index(column + width, row))] &&
           test(At(column + width, row))) {
        ++width;
    }
    return width;
}

// Greedy: for the rows "##." and "###", a test for '#' gives a 2 by 2 rectangle at column 0, row
// 0, then a 1 by 1 at column 2, row 1.
std::vector<ArenaRect> ArenaGrid::MergeRectangles(const CellTest& test) const
{
    std::vector<ArenaRect> rectangles;
    std::vector<bool> taken(cells.size(), false);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int width = RunWidth(column, row, test, taken);
            if (width == 0) {
                continue;
            }
            int height = 1;
            // A longer run below is accepted, but just the first `width` cells of it are taken;
            // the rest is left for a later rectangle.
            while (row + height < rows && RunWidth(column, row + height, test, taken) >= width) {
                ++height;
            }
            for (int y = row; y < row + height; ++y) {
                for (int x = column; x < column + width; ++x) {
                    taken[static_cast<size_t>(Index(x, y))] = true;
                }
            }
            rectangles.push_back({column, row, width, height});
            // The loop's own increment adds the last step past the rectangle.
            column += width - 1;
        }
    }
    return rectangles;
}

void ArenaGrid::GrowGroup(std::vector<ArenaCell>& group, const CellTest& test, std::vector<bool>& seen) const
{
    // The group doubles as the flood's queue: cells are visited in the order found.
    for (size_t next = 0; next < group.size(); ++next) {
        // Copied, because push_back below may reallocate the group and leave a reference dangling.
        const ArenaCell cell = group[next];
        const ArenaCell neighbours[4] = {{cell.Column - 1, cell.Row},
                                         {cell.Column + 1, cell.Row},
                                         {cell.Column, cell.Row - 1},
                                         {cell.Column, cell.Row + 1}};
        for (const ArenaCell& n : neighbours) {
            // Must come before Index: column -1 would otherwise map to the last cell of the row
            // above.
            if (n.Column < 0 || n.Row < 0 || n.Column >= columns || n.Row >= rows) {
                continue;
            }
            const size_t index = static_cast<size_t>(Index(n.Column, n.Row));
            if (!seen[index] && test(At(n.Column, n.Row))) {
                // Marked when queued rather than when visited, so a cell reached from two
                // neighbours is added once.
                seen[index] = true;
                group.push_back(n);
            }
        }
    }
}

std::vector<std::vector<ArenaCell>> ArenaGrid::ConnectedGroups(const CellTest& test) const
{
    std::vector<std::vector<ArenaCell>> groups;
    std::vector<bool> seen(cells.size(), false);
    for (const ArenaCell& seed : CellsWhere(test)) {
        const size_t index = static_cast<size_t>(Index(seed.Column, seed.Row));
        // An earlier seed's flood already took this cell into its group.
        if (seen[index]) {
            continue;
        }
        seen[index] = true;
        std::vector<ArenaCell> group{seed};
        GrowGroup(group, test, seen);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<ArenaCell> ArenaGrid::CellsWhere(const CellTest& test) const
{
    std::vector<ArenaCell> found;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (test(At(column, row))) {
                found.push_back({column, row});
            }
        }
    }
    return found;
}

} // namespace Engine
