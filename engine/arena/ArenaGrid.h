#pragma once

#include "engine/arena/ArenaLegend.h"

#include <functional>
#include <vector>

namespace Engine {

// A block of cells: Column and Row of its first (top-left) cell, its size in cells.
struct ArenaRect {
    int Column = 0;
    int Row = 0;
    int Width = 0;
    int Height = 0;
};

struct ArenaCell {
    int Column = 0;
    int Row = 0;
};

// The arena's cells as read from the grid, row 0 first.
class ArenaGrid {
public:
    using CellTest = std::function<bool(const ArenaLegendEntry&)>;

    ArenaGrid(int columns, int rows);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    void Set(int column, int row, const ArenaLegendEntry& entry);
    const ArenaLegendEntry& At(int column, int row) const;

    // Covers every cell passing `test` with few rectangles: each grows as far
    // right as it can, then down while its whole width still passes.
    std::vector<ArenaRect> MergeRectangles(const CellTest& test) const;
    // Groups of passing cells joined side by side (not corner to corner).
    std::vector<std::vector<ArenaCell>> ConnectedGroups(const CellTest& test) const;
    std::vector<ArenaCell> CellsWhere(const CellTest& test) const;

private:
    int Index(int column, int row) const { return row * columns + column; }
    int RunWidth(int column, int row, const CellTest& test, const std::vector<bool>& taken) const;
    void GrowGroup(std::vector<ArenaCell>& group, const CellTest& test, std::vector<bool>& seen) const;

    int columns;
    int rows;
    std::vector<ArenaLegendEntry> cells;
};

} // namespace Engine
