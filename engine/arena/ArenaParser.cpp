/*
 * Parses an arena's text into a layout. ArenaReader splits the text into lines and reads the
 * header up to the "grid" line, filling the legend and the layout's header lines on the way. The
 * header is then checked, the grid is read through the finished legend, and ArenaShapes fills the
 * layout from it. The game's format is consulted at each stage, and its faults gain the file's
 * name before they leave. Line numbers count from 1, while the vector of lines is indexed from 0.
 */
#include "engine/arena/ArenaParser.h"

#include "engine/arena/ArenaFormat.h"
#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaGrid.h"
#include "engine/arena/ArenaLegend.h"
#include "engine/arena/ArenaShapes.h"
#include "engine/core/Format.h"
#include "engine/data/FileText.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

namespace {

// Far beyond any arena; keeps a corrupt file from asking for a huge grid.
constexpr int MaxCells = 1024;

// The optionals record whether a key was given, which serves both the check for repeats and the
// one for missing headers.
struct Header {
    std::optional<std::string> Name;
    std::optional<float> Cell;
    int NameLine = 0;
};

// The lines are views into `text`, which must outlive them. A final newline adds an empty last
// line: "a\nb\n" gives "a", "b" and "".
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

// Dropping '\r' lets files with Windows line ends parse alike. In grid rows, trailing blanks are
// therefore not cells, but leading ones are.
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
        // When no blank follows, the search returns npos and min turns it into the end of the
        // line.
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
    // Without the cast to unsigned, a byte above 127 could be printed as a negative number.
    return Format("0x{:02x}", static_cast<unsigned char>(symbol));
}

// Good for one Read, which moves the layout out. The text and the format are referenced, not
// copied, so both must outlive the reader.
class ArenaReader {
public:
    ArenaReader(std::string_view text, std::string name, std::optional<std::string> expected,
                const ArenaFormat& arenaFormat)
        : lines(SplitLines(text)), fileName(std::move(name)), expectedName(std::move(expected)), format(arenaFormat),
          legend(ArenaLegend::Default(arenaFormat))
    {
    }

    ArenaLayout Read();

private:
    [[noreturn]] void Fail(int line, const std::string& reason) const
    {
        throw ArenaFormatError(fileName, line, reason);
    }
    // Runs one of the format's readers or checks, naming this file in its faults.
    template <class F>
    void AskFormat(F&& ask) const;
    int ReadHeader();
    void ReadHeaderLine(int line, const std::vector<std::string_view>& words);
    void ReadFormatLine(int line, const std::vector<std::string_view>& words);
    void ReadLegend(int line, const std::vector<std::string_view>& words);
    void ReadCell(int line, const std::vector<std::string_view>& words);
    void CheckHeader(int gridLine);
    float Number(int line, std::string_view word, std::string_view what) const;
    void ExpectCount(int line, const std::vector<std::string_view>& words, size_t count, const char* usage) const;
    ArenaGrid ReadGrid(int gridLine) const;
    void ReadRow(ArenaGrid& grid, int row, int line) const;

    std::vector<std::string_view> lines;
    std::string fileName;
    std::optional<std::string> expectedName;
    const ArenaFormat& format;
    ArenaLegend legend;
    Header header;
    ArenaLayout layout;
};

template <class F>
void ArenaReader::AskFormat(F&& ask) const
{
    try {
        ask();
    } catch (const ArenaFormatError& fault) {
        // A fault that already names a file passes unchanged; one raised through
        // ArenaFormatError::Throw has an empty name and is thrown anew with this file's.
        if (!fault.File().empty()) {
            throw;
        }
        Fail(fault.Line(), fault.Reason());
    }
}

float ArenaReader::Number(int line, std::string_view word, std::string_view what) const
{
    // Wraps the word as a one-word header line to share its number check; AskFormat is needed
    // because that check does not know the file.
    const ArenaHeaderLine single{line, {std::string(word)}};
    float value = 0.0f;
    AskFormat([&] { value = single.Number(0, what); });
    return value;
}

void ArenaReader::ExpectCount(int line, const std::vector<std::string_view>& words, size_t count,
                              const char* usage) const
{
    if (words.size() != count) {
        Fail(line, Format("expected '{}'", usage));
    }
}

// Changes one symbol and leaves the others alone: "legend X wall 2.5" makes X a wall of 2.5 while
// '#' still means one of 3. A later line for the same symbol replaces the earlier one.
void ArenaReader::ReadLegend(int line, const std::vector<std::string_view>& words)
{
    if (words.size() < 3 || words.size() > 4 || words[1].size() != 1 || !ArenaLegend::IsSymbol(words[1][0])) {
        Fail(line, "expected 'legend <symbol> <kind> [height]'");
    }
    std::optional<ArenaLegendEntry> entry = ArenaLegend::KindNamed(words[2], format);
    if (!entry) {
        Fail(line, Format("unknown kind '{}' in legend", words[2]));
    }
    if (words.size() == 4) {
        if (!ArenaLegend::HasHeight(entry->Kind)) {
            Fail(line, Format("a {} has no height", words[2]));
        }
        entry->Height = Number(line, words[3], "height");
        if (entry->Height <= 0.0f) {
            Fail(line, "height must be positive");
        }
    }
    // KindNamed returned the kind's default symbol; without this step the default's entry would be
    // overwritten instead.
    entry->Symbol = words[1][0];
    legend.Set(*entry);
}

void ArenaReader::ReadCell(int line, const std::vector<std::string_view>& words)
{
    ExpectCount(line, words, 2, "cell <size>");
    header.Cell = Number(line, words[1], "cell");
    if (*header.Cell <= 0.0f || *header.Cell > 100.0f) {
        Fail(line, "cell size must be above 0 and at most 100");
    }
}

void ArenaReader::ReadFormatLine(int line, const std::vector<std::string_view>& words)
{
    // Stored before the format sees it: ReadHeaderLine finds repeats by looking in this map. The
    // words are copied into strings because the layout outlives the text.
    ArenaHeaderLine& kept = layout.Header[std::string(words[0])];
    kept.Line = line;
    kept.Words.assign(words.begin(), words.end());
    AskFormat([&] { format.ReadHeaderLine(kept); });
}

void ArenaReader::ReadHeaderLine(int line, const std::vector<std::string_view>& words)
{
    const std::string_view key = words[0];
    // "legend" is absent here on purpose, as it may appear many times.
    const bool repeated = (key == "arena" && header.Name) || (key == "cell" && header.Cell) ||
                          (format.IsHeaderKey(key) && layout.HeaderLine(key) != nullptr);
    if (repeated) {
        Fail(line, Format("'{}' given twice", key));
    }
    // The engine's keys are matched first, so a format cannot take over "arena", "cell" or
    // "legend".
    if (key == "arena") {
        ExpectCount(line, words, 2, "arena <name>");
        header.Name = std::string(words[1]);
        header.NameLine = line;
    } else if (key == "cell") {
        ReadCell(line, words);
    } else if (key == "legend") {
        ReadLegend(line, words);
    } else if (format.IsHeaderKey(key)) {
        ReadFormatLine(line, words);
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
        // Blank lines and comments are skipped in the header alone; below "grid", a line starting
        // with "//" is read as cells.
        if (words.empty() || words[0].starts_with("//")) {
            continue;
        }
        // "grid" with further words does not start the grid and is handled as an ordinary header
        // line.
        if (words[0] == "grid" && words.size() == 1) {
            return line;
        }
        ReadHeaderLine(line, words);
    }
    Fail(static_cast<int>(lines.size()), "missing 'grid' line");
}

// Runs once the header is complete, so the order of its keys does not matter. Name and cell size
// go into the layout before the format's check, which may read them.
void ArenaReader::CheckHeader(int gridLine)
{
    if (!header.Name) {
        Fail(gridLine, "missing header 'arena'");
    }
    if (!header.Cell) {
        Fail(gridLine, "missing header 'cell'");
    }
    // Load expects the file's stem here; Parse passes no name and skips the comparison.
    if (expectedName && *header.Name != *expectedName) {
        Fail(header.NameLine, Format("names the arena '{}' in a file for '{}'", *header.Name, *expectedName));
    }
    layout.Name = *header.Name;
    layout.CellSize = *header.Cell;
    AskFormat([&] { format.CheckHeader(layout, gridLine); });
}

void ArenaReader::ReadRow(ArenaGrid& grid, int row, int line) const
{
    const std::string_view text = TrimRight(lines[static_cast<size_t>(line - 1)]);
    // Each character is one cell, so a row must match the first one exactly. A blank line between
    // rows has length 0 and fails here.
    if (static_cast<int>(text.size()) != grid.Columns()) {
        Fail(line, Format("row has {} cells, expected {} like the first row", text.size(), grid.Columns()));
    }
    for (int column = 0; column < grid.Columns(); ++column) {
        const ArenaLegendEntry* entry = legend.Find(text[static_cast<size_t>(column)]);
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
    // The number of the "grid" line, counted from 1, is also the index of the line after it,
    // counted from 0.
    const int columns = static_cast<int>(TrimRight(lines[static_cast<size_t>(gridLine)]).size());
    if (columns == 0) {
        Fail(gridLine + 1, "the first grid row is empty");
    }
    // Checked before the grid is allocated; at the limit, 1024 * 1024 = 1048576 cells still fit an
    // int.
    if (rows > MaxCells || columns > MaxCells) {
        Fail(gridLine, Format("the grid is larger than {} by {} cells", MaxCells, MaxCells));
    }
    ArenaGrid grid(columns, rows);
    for (int row = 0; row < rows; ++row) {
        ReadRow(grid, row, gridLine + 1 + row);
    }
    return grid;
}

ArenaLayout ArenaReader::Read()
{
    const int gridLine = ReadHeader();
    CheckHeader(gridLine);
    // Needs the cell size that CheckHeader stored, and must precede CheckLayout, which looks at
    // the filled layout.
    ArenaShapes::Fill(layout, ReadGrid(gridLine), format.Marks());
    AskFormat([&] { format.CheckLayout(layout, gridLine); });
    // A member is not moved implicitly on return, so without std::move the whole layout would be
    // copied.
    return std::move(layout);
}

} // namespace

// `fileName` serves only to label faults; nothing is opened.
ArenaLayout ArenaParser::Parse(std::string_view text, const std::string& fileName, const ArenaFormat& format)
{
    return ArenaReader(text, fileName, std::nullopt, format).Read();
}

ArenaLayout ArenaParser::Load(const std::filesystem::path& path, const ArenaFormat& format)
{
    const std::string fileName = path.filename().string();
    const FileText file = FileText::Read(path, FileLimit::ArenaFile);
    if (!file.WasRead()) {
        throw ArenaFormatError(fileName, 0, file.Problem.empty() ? "cannot be opened" : file.Problem);
    }
    // The stem is the expected name: DM_Canyon.arena must contain "arena DM_Canyon". `file` stays
    // alive until Read returns, as the reader's lines point into its text.
    return ArenaReader(file.Text, fileName, path.stem().string(), format).Read();
}

} // namespace Engine
