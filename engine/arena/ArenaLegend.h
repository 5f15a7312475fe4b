#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

enum class ArenaCellKind { Ground, Wall, Cover, Bush, Prop, Tree, Water, SpawnPoint, GemPlace, AidKitPlace };

struct ArenaLegendEntry {
    char Symbol = '.';
    ArenaCellKind Kind = ArenaCellKind::Ground;
    // Metres; only walls, cover, props and trees stand up from the ground.
    float Height = 0.0f;
};

// Which character of the grid means what. Every arena starts from the default
// legend; its header may add symbols or change what one means.
//
//   .  ground            #  wall (3 m)         =  low cover (1 m)
//   *  bush              o  destroyable prop   T  tree (4 m)
//   ~  water             S  spawn point        G  score-gem place
//   A  aid-kit place
class ArenaLegend {
public:
    static ArenaLegend Default();

    // Symbols are printable, non-blank ASCII characters.
    static bool IsSymbol(char symbol);
    void Set(const ArenaLegendEntry& entry);
    const ArenaLegendEntry* Find(char symbol) const;

    static std::optional<ArenaCellKind> KindFromName(std::string_view name);
    static std::string_view KindName(ArenaCellKind kind);
    static bool HasHeight(ArenaCellKind kind);
    static float DefaultHeight(ArenaCellKind kind);

private:
    std::array<std::optional<ArenaLegendEntry>, 128> entries;
};

} // namespace Engine
