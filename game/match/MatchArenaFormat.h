#pragma once

#include "engine/arena/ArenaFormat.h"
#include "engine/math/Vector3.h"

#include <optional>
#include <string_view>

namespace Engine {
struct ArenaLayout;
}

namespace Development::Match {

enum class ArenaMode { Deathmatch, BattleRoyale };

// The first Battle Royale circle.
struct ArenaZone {
    Engine::Vector3 Center;
    float Radius = 0.0f;
};

// What the match adds to the arena files. Cells:
//   S  spawn point       G  score-gem place     A  aid-kit place     *  bush
// Header keys:
//   mode Deathmatch            (or BattleRoyale)
//   zone 0 0 40                (Battle Royale only: first zone centre x, z and radius)
// Every arena has a mode and at least one spawn point. ArenaMarks builds the
// objects of a scene standing on such an arena.
class MatchArenaFormat final : public Engine::ArenaFormat {
public:
    // The kinds as legend lines name them ("legend B bush").
    static constexpr std::string_view SpawnPoint = "spawn";
    static constexpr std::string_view GemPlace = "gem";
    static constexpr std::string_view AidKitPlace = "aidkit";
    static constexpr std::string_view Bush = "bush";

    static const MatchArenaFormat& Get();

    // The mode and the first zone of a layout this format has read.
    static ArenaMode ModeOf(const Engine::ArenaLayout& layout);
    static std::optional<ArenaZone> ZoneOf(const Engine::ArenaLayout& layout);

    std::span<const Engine::ArenaMarkKind> Marks() const override;
    bool IsHeaderKey(std::string_view key) const override;
    void ReadHeaderLine(const Engine::ArenaHeaderLine& line) const override;
    void CheckHeader(const Engine::ArenaLayout& layout, int gridLine) const override;
    void CheckLayout(const Engine::ArenaLayout& layout, int gridLine) const override;
    std::span<const std::string_view> LookFields() const override;
    void BuildMarks(Engine::ArenaBuilder& builder, const Engine::DataValue& look,
                    Engine::ReadContext& context) const override;
};

} // namespace Development::Match
