#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

class ArenaFormat;

// What the engine builds of a cell; a Mark is a cell of one of the game's
// kinds (ArenaFormat::Marks), on the ground like any other.
enum class ArenaCellKind { Ground, Wall, Cover, Prop, Tree, Water, Mark };

struct ArenaLegendEntry {
    char Symbol = '.';
    ArenaCellKind Kind = ArenaCellKind::Ground;
    // Metres; only walls, cover, props and trees stand up from the ground.
    float Height = 0.0f;
    // For a Mark: its kind's index in the format's Marks.
    int Mark = -1;
};

// Which character of the grid means what. Every arena starts from the default
// legend, the engine's symbols and the default symbols of the game's kinds;
// its header may add symbols or change what one means.
//
//   .  ground            #  wall (3 m)         =  low cover (1 m)
//   o  prop (1 m)        T  tree (4 m)         ~  water
class ArenaLegend {
public:
    static ArenaLegend Default(const ArenaFormat& format);

    // Symbols are printable, non-blank ASCII characters.
    static bool IsSymbol(char symbol);
    void Set(const ArenaLegendEntry& entry);
    const ArenaLegendEntry* Find(char symbol) const;

    // What a kind named in a legend line means, at its default height (no
    // symbol set); none for a name neither the engine nor the format knows.
    static std::optional<ArenaLegendEntry> KindNamed(std::string_view name, const ArenaFormat& format);
    static bool HasHeight(ArenaCellKind kind);

private:
    std::array<std::optional<ArenaLegendEntry>, 128> entries;
};

} // namespace Engine
