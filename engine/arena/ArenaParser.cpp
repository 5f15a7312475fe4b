#include "engine/arena/ArenaParser.h"

#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaGrid.h"
#include "engine/arena/ArenaLegend.h"
#include "engine/core/Format.h"
#include "engine/data/FileText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace Engine {

namespace {

// Far beyond any arena; keeps a corrupt file from asking for a huge grid.
constexpr int MaxCells = 1024;
// Props and trees stand inside their cell with room to pass between neighbours.
constexpr float PropFootprint = 0.8f;
constexpr float TreeRadius = 0.3f;

struct ZoneSpec {
    float X = 0.0f;
    float Z = 0.0f;
    float Radius = 0.0f;
};

struct Header {
    std::optional<std::string> Name;
    std::optional<ArenaMode> Mode;
    std::optional<float> Cell;
    std::optional<ZoneSpec> Zone;
    ArenaLegend Legend = ArenaLegend::Default();
    int NameLine = 0;
    int ZoneLine = 0;
};

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string_view TrimRight(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t position = 0;
    while (position < line.size()) {
        const size_t start = line.find_first_not_of(" \t", position);
        if (start == std::string_view::npos) {
            break;
        }
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        position = end;
    }
    return words;
}

std::string Printable(char symbol)
{
    if (ArenaLegend::IsSymbol(symbol) || symbol == ' ') {
        return Format("'{}'", symbol);
    }
    return Format("0x{:02x}", static_cast<unsigned char>(symbol));
}

class ArenaReader {
public:
    ArenaReader(std::string_view text, std::string name, std::optional<std::string> expected)
        : lines(SplitLines(text)), fileName(std::move(name)), expectedName(std::move(expected))
    {
    }

    ArenaLayout Read();

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const
    {
        throw ArenaFormatError(fileName, line, reason);
    }
    int ReadHeader();
    void ReadHeaderLine(int line, const std::vector<std::string_view>& words);
    void ReadLegend(int line, const std::vector<std::string_view>& words);
    void ReadMode(int line, const std::vector<std::string_view>& words);
    void ReadCell(int line, const std::vector<std::string_view>& words);
    void ReadZone(int line, const std::vector<std::string_view>& words);
    void CheckHeader(int gridLine) const;
    float Number(int line, std::string_view word, std::string_view what) const;
    void ExpectCount(int line, const std::vector<std::string_view>& words, size_t count, const char* usage) const;
    ArenaGrid ReadGrid(int gridLine) const;
    void ReadRow(ArenaGrid& grid, int row, int line) const;

    std::vector<std::string_view> lines;
    std::string fileName;
    std::optional<std::string> expectedName;
    Header header;
};

float ArenaReader::Number(int line, std::string_view word, std::string_view what) const
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        Fail(line, Format("{}: expected a number, got '{}'", what, word));
    }
    return value;
}

void ArenaReader::ExpectCount(int line, const std::vector<std::string_view>& words, size_t count,
                              const char* usage) const
{
    if (words.size() != count) {
        Fail(line, Format("expected '{}'", usage));
    }
}

void ArenaReader::ReadLegend(int line, const std::vector<std::string_view>& words)
{
    if (words.size() < 3 || words.size() > 4 || words[1].size() != 1 || !ArenaLegend::IsSymbol(words[1][0])) {
        Fail(line, "expected 'legend <symbol> <kind> [height]'");
    }
    const auto kind = ArenaLegend::KindFromName(words[2]);
    if (!kind) {
        Fail(line, Format("unknown kind '{}' in legend", words[2]));
    }
    float height = ArenaLegend::DefaultHeight(*kind);
    if (words.size() == 4) {
        if (!ArenaLegend::HasHeight(*kind)) {
            Fail(line, Format("a {} has no height", words[2]));
        }
        height = Number(line, words[3], "height");
        if (height <= 0.0f) {
            Fail(line, "height must be positive");
        }
    }
    header.Legend.Set({words[1][0], *kind, height});
}

void ArenaReader::ReadMode(int line, const std::vector<std::string_view>& words)
{
    ExpectCount(line, words, 2, "mode Deathmatch|BattleRoyale");
    if (words[1] != "Deathmatch" && words[1] != "BattleRoyale") {
        Fail(line, Format("unknown mode '{}'", words[1]));
    }
    header.Mode = words[1] == "Deathmatch" ? ArenaMode::Deathmatch : ArenaMode::BattleRoyale;
}

void ArenaReader::ReadCell(int line, const std::vector<std::string_view>& words)
{
    ExpectCount(line, words, 2, "cell <size>");
    header.Cell = Number(line, words[1], "cell");
    if (*header.Cell <= 0.0f || *header.Cell > 100.0f) {
        Fail(line, "cell size must be above 0 and at most 100");
    }
}

void ArenaReader::ReadZone(int line, const std::vector<std::string_view>& words)
{
    ExpectCount(line, words, 4, "zone <x> <z> <radius>");
    header.Zone = ZoneSpec{Number(line, words[1], "zone x"), Number(line, words[2], "zone z"),
                           Number(line, words[3], "zone radius")};
    header.ZoneLine = line;
    if (header.Zone->Radius <= 0.0f) {
        Fail(line, "zone radius must be positive");
    }
}

void ArenaReader::ReadHeaderLine(int line, const std::vector<std::string_view>& words)
{
    const std::string_view key = words[0];
    const bool repeated = (key == "arena" && header.Name) || (key == "mode" && header.Mode) ||
                          (key == "cell" && header.Cell) || (key == "zone" && header.Zone);
    if (repeated) {
        Fail(line, Format("'{}' given twice", key));
    }
    if (key == "arena") {
        ExpectCount(line, words, 2, "arena <name>");
        header.Name = std::string(words[1]);
        header.NameLine = line;
    } else if (key == "mode") {
        ReadMode(line, words);
    } else if (key == "cell") {
        ReadCell(line, words);
    } else if (key == "zone") {
        ReadZone(line, words);
    } else if (key == "legend") {
        ReadLegend(line, words);
    } else {
        Fail(line, Format("unknown header '{}'", key));
    }
}

// Returns the number of the "grid" line.
int ArenaReader::ReadHeader()
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::vector<std::string_view> words = Words(TrimRight(lines[i]));
        if (words.empty() || words[0].starts_with("//")) {
            continue;
        }
        if (words[0] == "grid" && words.size() == 1) {
            return line;
        }
        ReadHeaderLine(line, words);
    }
    Fail(static_cast<int>(lines.size()), "missing 'grid' line");
}

void ArenaReader::CheckHeader(int gridLine) const
{
    if (!header.Name) {
        Fail(gridLine, "missing header 'arena'");
    }
    if (!header.Mode) {
        Fail(gridLine, "missing header 'mode'");
    }
    if (!header.Cell) {
        Fail(gridLine, "missing header 'cell'");
    }
    if (expectedName && *header.Name != *expectedName) {
        Fail(header.NameLine, Format("names the arena '{}' in a file for '{}'", *header.Name, *expectedName));
    }
    if (*header.Mode == ArenaMode::BattleRoyale && !header.Zone) {
        Fail(gridLine, "missing header 'zone' (a Battle Royale arena needs its first zone)");
    }
    if (*header.Mode == ArenaMode::Deathmatch && header.Zone) {
        Fail(header.ZoneLine, "'zone' is only for Battle Royale arenas");
    }
}

void ArenaReader::ReadRow(ArenaGrid& grid, int row, int line) const
{
    const std::string_view text = TrimRight(lines[static_cast<size_t>(line - 1)]);
    if (static_cast<int>(text.size()) != grid.Columns()) {
        Fail(line, Format("row has {} cells, expected {} like the first row", text.size(), grid.Columns()));
    }
    for (int column = 0; column < grid.Columns(); ++column) {
        const ArenaLegendEntry* entry = header.Legend.Find(text[static_cast<size_t>(column)]);
        if (entry == nullptr) {
            Fail(line,
                 Format("unknown cell {} in column {}", Printable(text[static_cast<size_t>(column)]), column + 1));
        }
        grid.Set(column, row, *entry);
    }
}

ArenaGrid ArenaReader::ReadGrid(int gridLine) const
{
    size_t last = lines.size();
    while (last > static_cast<size_t>(gridLine) && TrimRight(lines[last - 1]).empty()) {
        --last;
    }
    const int rows = static_cast<int>(last) - gridLine;
    if (rows <= 0) {
        Fail(gridLine, "the grid has no rows");
    }
    const int columns = static_cast<int>(TrimRight(lines[static_cast<size_t>(gridLine)]).size());
    if (columns == 0) {
        Fail(gridLine + 1, "the first grid row is empty");
    }
    if (rows > MaxCells || columns > MaxCells) {
        Fail(gridLine, Format("the grid is larger than {} by {} cells", MaxCells, MaxCells));
    }
    ArenaGrid grid(columns, rows);
    for (int row = 0; row < rows; ++row) {
        ReadRow(grid, row, gridLine + 1 + row);
    }
    return grid;
}

bool IsKind(const ArenaLegendEntry& entry, ArenaCellKind kind)
{
    return entry.Kind == kind;
}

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
    std::vector<ArenaLegendEntry> symbols;
    for (const ArenaCell& cell : grid.CellsWhere([kind](const ArenaLegendEntry& e) { return e.Kind == kind; })) {
        const ArenaLegendEntry& entry = grid.At(cell.Column, cell.Row);
        if (std::none_of(symbols.begin(), symbols.end(), [&](const auto& s) { return s.Symbol == entry.Symbol; })) {
            symbols.push_back(entry);
        }
    }
    for (const ArenaLegendEntry& symbol : symbols) {
        const auto same = [&symbol](const ArenaLegendEntry& e) { return e.Symbol == symbol.Symbol; };
        for (const ArenaRect& rect : grid.MergeRectangles(same)) {
            boxes.push_back(BoxOf(layout, rect, symbol.Height));
        }
    }
}

void AddGround(ArenaLayout& layout, const ArenaGrid& grid)
{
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

ArenaBushPatch PatchOf(const ArenaLayout& layout, const std::vector<ArenaCell>& cells)
{
    ArenaBushPatch patch;
    const float half = layout.CellSize / 2.0f;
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

void AddPlaces(ArenaLayout& layout, const ArenaGrid& grid)
{
    const auto bush = [](const ArenaLegendEntry& e) { return IsKind(e, ArenaCellKind::Bush); };
    for (const std::vector<ArenaCell>& group : grid.ConnectedGroups(bush)) {
        layout.BushPatches.push_back(PatchOf(layout, group));
    }
    const auto collect = [&](ArenaCellKind kind, std::vector<Vector3>& places) {
        for (const ArenaCell& cell : grid.CellsWhere([kind](const auto& e) { return IsKind(e, kind); })) {
            places.push_back(layout.CellCenter(cell.Column, cell.Row));
        }
    };
    collect(ArenaCellKind::SpawnPoint, layout.SpawnPoints);
    collect(ArenaCellKind::GemPlace, layout.GemPlaces);
    collect(ArenaCellKind::AidKitPlace, layout.AidKitPlaces);
}

ArenaLayout ArenaReader::Read()
{
    const int gridLine = ReadHeader();
    CheckHeader(gridLine);
    const ArenaGrid grid = ReadGrid(gridLine);
    ArenaLayout layout;
    layout.Name = *header.Name;
    layout.Mode = *header.Mode;
    layout.CellSize = *header.Cell;
    layout.Columns = grid.Columns();
    layout.Rows = grid.Rows();
    const float halfWidth = static_cast<float>(layout.Columns) * layout.CellSize / 2.0f;
    const float halfDepth = static_cast<float>(layout.Rows) * layout.CellSize / 2.0f;
    layout.BoundsMin = {-halfWidth, 0.0f, -halfDepth};
    layout.BoundsMax = {halfWidth, 0.0f, halfDepth};
    if (header.Zone) {
        layout.Zone = ArenaZone{{header.Zone->X, 0.0f, header.Zone->Z}, header.Zone->Radius};
    }
    AddGround(layout, grid);
    AddMergedBoxes(layout, grid, ArenaCellKind::Wall, layout.Walls);
    AddMergedBoxes(layout, grid, ArenaCellKind::Cover, layout.Covers);
    AddStandingPieces(layout, grid);
    AddPlaces(layout, grid);
    if (layout.SpawnPoints.empty()) {
        Fail(gridLine, "no spawn points");
    }
    return layout;
}

} // namespace

ArenaLayout ArenaParser::Parse(std::string_view text, const std::string& fileName)
{
    return ArenaReader(text, fileName, std::nullopt).Read();
}

ArenaLayout ArenaParser::Load(const std::filesystem::path& path)
{
    const std::string fileName = path.filename().string();
    const FileText file = FileText::Read(path, FileLimit::ArenaFile);
    if (!file.WasRead()) {
        throw ArenaFormatError(fileName, 0, file.Problem.empty() ? "cannot be opened" : file.Problem);
    }
    return ArenaReader(file.Text, fileName, path.stem().string()).Read();
}

} // namespace Engine
