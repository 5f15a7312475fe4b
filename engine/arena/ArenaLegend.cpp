/*
 * Maps grid characters to what they stand for, using an array indexed by character code. The
 * default legend is filled from the engine's table and then from the format's marks; later calls
 * to Set replace single symbols. KindNamed looks up the same two sources by name, so a legend line
 * can give a kind another symbol.
 */
#include "engine/arena/ArenaLegend.h"

#include "engine/arena/ArenaFormat.h"

namespace Engine {

namespace {

struct KindInfo {
    ArenaCellKind Kind;
    std::string_view Name;
    char DefaultSymbol;
    float DefaultHeight;
};

constexpr std::array<KindInfo, 6> Kinds{{
    {ArenaCellKind::Ground, "ground", '.', 0.0f},
    {ArenaCellKind::Wall, "wall", '#', 3.0f},
    {ArenaCellKind::Cover, "cover", '=', 1.0f},
    {ArenaCellKind::Prop, "prop", 'o', 1.0f},
    {ArenaCellKind::Tree, "tree", 'T', 4.0f},
    {ArenaCellKind::Water, "water", '~', 0.0f},
}};

// The index ties the entry to its kind, so it holds only while Marks() keeps the same order.
ArenaLegendEntry MarkEntry(const ArenaFormat& format, size_t index)
{
    return {format.Marks()[index].Symbol, ArenaCellKind::Mark, 0.0f, static_cast<int>(index)};
}

} // namespace

ArenaLegend ArenaLegend::Default(const ArenaFormat& format)
{
    ArenaLegend legend;
    for (const KindInfo& info : Kinds) {
        legend.Set({info.DefaultSymbol, info.Kind, info.DefaultHeight});
    }
    // Marks go in after the engine's kinds, so a mark sharing a symbol such as 'o' takes it over
    // from the prop.
    for (size_t i = 0; i < format.Marks().size(); ++i) {
        legend.Set(MarkEntry(format, i));
    }
    return legend;
}

bool ArenaLegend::IsSymbol(char symbol)
{
    // Also keeps array indices valid: 127 and above are refused, as are negative values where char
    // is signed.
    return symbol > ' ' && symbol < 127;
}

void ArenaLegend::Set(const ArenaLegendEntry& entry)
{
    // An entry with any other symbol is dropped silently.
    if (IsSymbol(entry.Symbol)) {
        entries[static_cast<size_t>(entry.Symbol)] = entry;
    }
}

const ArenaLegendEntry* ArenaLegend::Find(char symbol) const
{
    if (!IsSymbol(symbol)) {
        return nullptr;
    }
    const auto& entry = entries[static_cast<size_t>(symbol)];
    return entry ? &*entry : nullptr;
}

std::optional<ArenaLegendEntry> ArenaLegend::KindNamed(std::string_view name, const ArenaFormat& format)
{
    // The engine's names are searched first and win over a mark of the same name.
    for (const KindInfo& info : Kinds) {
        if (info.Name == name) {
            return ArenaLegendEntry{info.DefaultSymbol, info.Kind, info.DefaultHeight};
        }
    }
    for (size_t i = 0; i < format.Marks().size(); ++i) {
        if (format.Marks()[i].Name == name) {
            return MarkEntry(format, i);
        }
    }
    return std::nullopt;
}

bool ArenaLegend::HasHeight(ArenaCellKind kind)
{
    return kind == ArenaCellKind::Wall || kind == ArenaCellKind::Cover || kind == ArenaCellKind::Prop ||
           kind == ArenaCellKind::Tree;
}

} // namespace Engine
