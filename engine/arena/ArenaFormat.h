#pragma once

#include <span>
#include <string_view>

namespace Engine {

class ArenaBuilder;
class DataValue;
class ReadContext;
struct ArenaHeaderLine;
struct ArenaLayout;

// How the engine gathers the cells of a game's kind: a point at the centre of
// each cell (a spawn point), or the cells joined side by side into patches
// (bushes).
enum class ArenaMarkShape { Place, Patch };

// A kind of cell the game gives a meaning to.
struct ArenaMarkKind {
    // As legend lines name it ("legend X gem"); not one of the engine's kinds.
    std::string_view Name;
    // Its symbol in every arena's default legend.
    char Symbol = '?';
    ArenaMarkShape Shape = ArenaMarkShape::Place;
};

// What a game adds to the arena files and to the scenes built from them. The
// engine reads the grid and builds what stands on the ground (the ground,
// walls, cover, props, trees, water) and the navigation input; the game names
// the kinds of cell that mark its own places, the header keys of its own, the
// checks across them and the objects built for its marks. This base adds
// nothing: arenas of ground and scenery alone.
//
// A fault found here throws ArenaFormatError::Throw(line, reason) (or
// ArenaHeaderLine::Fail); the parser adds the file's name.
class ArenaFormat {
public:
    virtual ~ArenaFormat() = default;

    virtual std::span<const ArenaMarkKind> Marks() const { return {}; }
    // Each of these keys may be given once; the line is kept in the layout's Header.
    virtual bool IsHeaderKey(std::string_view /*key*/) const { return false; }
    // Called for each line of the game's keys as it is read.
    virtual void ReadHeaderLine(const ArenaHeaderLine& /*line*/) const {}
    // Checks across the header once it is read (before the grid): the layout
    // holds the name, the cell size and the header lines so far.
    virtual void CheckHeader(const ArenaLayout& /*layout*/, int /*gridLine*/) const {}
    // Checks across the whole layout.
    virtual void CheckLayout(const ArenaLayout& /*layout*/, int /*gridLine*/) const {}

    // Fields of a scene's "arena" section that BuildMarks reads instead of the engine's look.
    virtual std::span<const std::string_view> LookFields() const { return {}; }
    // Builds the objects of the marks, after the scenery and before the camera
    // and the light. `look` holds the section's LookFields (an empty object when
    // the section only names the layout).
    virtual void BuildMarks(ArenaBuilder& /*builder*/, const DataValue& /*look*/, ReadContext& /*context*/) const {}
};

} // namespace Engine
