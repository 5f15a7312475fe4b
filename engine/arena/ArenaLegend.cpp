#include "engine/arena/ArenaLegend.h"

namespace Engine {

namespace {

struct KindInfo {
    ArenaCellKind Kind;
    std::string_view Name;
    char DefaultSymbol;
    float DefaultHeight;
};

constexpr std::array<KindInfo, 10> Kinds{{
    {ArenaCellKind::Ground, "ground", '.', 0.0f},
    {ArenaCellKind::Wall, "wall", '#', 3.0f},
    {ArenaCellKind::Cover, "cover", '=', 1.0f},
    {ArenaCellKind::Bush, "bush", '*', 0.0f},
    {ArenaCellKind::Prop, "prop", 'o', 1.0f},
    {ArenaCellKind::Tree, "tree", 'T', 4.0f},
    {ArenaCellKind::Water, "water", '~', 0.0f},
    {ArenaCellKind::SpawnPoint, "spawn", 'S', 0.0f},
    {ArenaCellKind::GemPlace, "gem", 'G', 0.0f},
    {ArenaCellKind::AidKitPlace, "aidkit", 'A', 0.0f},
}};

const KindInfo& InfoOf(ArenaCellKind kind)
{
    return Kinds[static_cast<size_t>(kind)];
}

} // namespace

ArenaLegend ArenaLegend::Default()
{
    ArenaLegend legend;
    for (const KindInfo& info : Kinds) {
        legend.Set({info.DefaultSymbol, info.Kind, info.DefaultHeight});
    }
    return legend;
}

bool ArenaLegend::IsSymbol(char symbol)
{
    return symbol > ' ' && symbol < 127;
}

void ArenaLegend::Set(const ArenaLegendEntry& entry)
{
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

std::optional<ArenaCellKind> ArenaLegend::KindFromName(std::string_view name)
{
    for (const KindInfo& info : Kinds) {
        if (info.Name == name) {
            return info.Kind;
        }
    }
    return std::nullopt;
}

std::string_view ArenaLegend::KindName(ArenaCellKind kind)
{
    return InfoOf(kind).Name;
}

bool ArenaLegend::HasHeight(ArenaCellKind kind)
{
    return InfoOf(kind).DefaultHeight > 0.0f;
}

float ArenaLegend::DefaultHeight(ArenaCellKind kind)
{
    return InfoOf(kind).DefaultHeight;
}

} // namespace Engine
