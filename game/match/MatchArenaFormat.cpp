/*
 * Defines the match's own header keys and grid marks for arena files. Header lines are checked one
 * by one as they are read, then CheckHeader tests how mode and zone fit together, and CheckLayout
 * tests the grid. ModeOf and ZoneOf parse the stored header lines again on each call, relying on
 * those earlier checks. Building the scene objects is passed on to ArenaMarks.
 */
#include "game/match/MatchArenaFormat.h"

#include "engine/arena/ArenaFormatError.h"
#include "engine/arena/ArenaLayout.h"
#include "game/match/ArenaMarks.h"

#include <array>

namespace Development::Match {

namespace {

using Engine::ArenaHeaderLine;
using Engine::ArenaMarkShape;

// Bush is a Patch, so its cells are read back through PatchesOf and PatchCellCount; the Place
// kinds are read through PlacesOf.
constexpr std::array<Engine::ArenaMarkKind, 4> Kinds{{
    {MatchArenaFormat::Bush, '*', ArenaMarkShape::Patch},
    {MatchArenaFormat::SpawnPoint, 'S', ArenaMarkShape::Place},
    {MatchArenaFormat::GemPlace, 'G', ArenaMarkShape::Place},
    {MatchArenaFormat::AidKitPlace, 'A', ArenaMarkShape::Place},
}};

void ReadMode(const ArenaHeaderLine& line)
{
    line.ExpectWords(2, "mode Deathmatch|BattleRoyale");
    if (line.Words[1] != "Deathmatch" && line.Words[1] != "BattleRoyale") {
        line.Fail("unknown mode '" + line.Words[1] + "'");
    }
}

void ReadZone(const ArenaHeaderLine& line)
{
    // The word count includes the key itself, so the numbers sit at indexes 1 to 3. The parsed
    // values are dropped here; ZoneOf reads them again.
    line.ExpectWords(4, "zone <x> <z> <radius>");
    line.Number(1, "zone x");
    line.Number(2, "zone z");
    if (line.Number(3, "zone radius") <= 0.0f) {
        line.Fail("zone radius must be positive");
    }
}

} // namespace

const MatchArenaFormat& MatchArenaFormat::Get()
{
    static const MatchArenaFormat Shared;
    return Shared;
}

ArenaMode MatchArenaFormat::ModeOf(const Engine::ArenaLayout& layout)
{
    const ArenaHeaderLine* mode = layout.HeaderLine("mode");
    // A layout without a mode line reads as Deathmatch.
    return mode != nullptr && mode->Words[1] == "BattleRoyale" ? ArenaMode::BattleRoyale : ArenaMode::Deathmatch;
}

std::optional<ArenaZone> MatchArenaFormat::ZoneOf(const Engine::ArenaLayout& layout)
{
    const ArenaHeaderLine* zone = layout.HeaderLine("zone");
    if (zone == nullptr) {
        return std::nullopt;
    }
    // The file gives only x and z, and the height is set to 0: "zone 5 -3 40" becomes centre (5,
    // 0, -3) with radius 40.
    return ArenaZone{{zone->Number(1, "zone x"), 0.0f, zone->Number(2, "zone z")}, zone->Number(3, "zone radius")};
}

std::span<const Engine::ArenaMarkKind> MatchArenaFormat::Marks() const
{
    return Kinds;
}

bool MatchArenaFormat::IsHeaderKey(std::string_view key) const
{
    return key == "mode" || key == "zone";
}

void MatchArenaFormat::ReadHeaderLine(const ArenaHeaderLine& line) const
{
    if (line.Words[0] == "mode") {
        ReadMode(line);
    } else {
        ReadZone(line);
    }
}

void MatchArenaFormat::CheckHeader(const Engine::ArenaLayout& layout, int gridLine) const
{
    const ArenaHeaderLine* zone = layout.HeaderLine("zone");
    // Tested before any use of ModeOf, which would take a missing mode for Deathmatch and hide the
    // error.
    if (layout.HeaderLine("mode") == nullptr) {
        Engine::ArenaFormatError::Throw(gridLine, "missing header 'mode'");
    }
    if (ModeOf(layout) == ArenaMode::BattleRoyale && zone == nullptr) {
        Engine::ArenaFormatError::Throw(gridLine, "missing header 'zone' (a Battle Royale arena needs its first zone)");
    }
    // This error is raised through the zone line itself, since that line exists; the
    // missing-header errors have only the grid line to point to.
    if (ModeOf(layout) == ArenaMode::Deathmatch && zone != nullptr) {
        zone->Fail("'zone' is only for Battle Royale arenas");
    }
}

void MatchArenaFormat::CheckLayout(const Engine::ArenaLayout& layout, int gridLine) const
{
    if (layout.PlacesOf(SpawnPoint).empty()) {
        Engine::ArenaFormatError::Throw(gridLine, "no spawn points");
    }
}

std::span<const std::string_view> MatchArenaFormat::LookFields() const
{
    return ArenaMarks::LookFields();
}

void MatchArenaFormat::BuildMarks(Engine::ArenaBuilder& builder, const Engine::DataValue& look,
                                  Engine::ReadContext& context) const
{
    ArenaMarks::Build(builder, look, context);
}

} // namespace Development::Match
