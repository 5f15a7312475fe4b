#pragma once

#include "engine/core/ComponentOf.h"
#include "game/qa/IMatchMeter.h"
#include "game/shell/SingleInstance.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Development::Characters {
class Character;
}
namespace Development::Match {
class Room;
}

namespace Development::Qa::MatchMeter {

// Records a row for every finished match (when, kills, survival time, weapon,
// active ability) in the store under "MatchMeterRows", as a JSON array. One
// instance lives for the run, so it hears the matches of every scene.
class MatchMeter : public Engine::ComponentOf<MatchMeter>, public IMatchMeter, public SingleInstance<MatchMeter> {
public:
    static constexpr std::string_view MatchMeterRowsKey = "MatchMeterRows";
    // A year of matches many times over.
    static constexpr size_t MaxStoredBytes = 16 << 20;

    // The name of the character's active ability in the device's culture, ""
    // without one; the abilities tell how it is read.
    using ActivePerkReader = std::function<std::string(const Characters::Character&)>;
    static void SetActivePerkReader(ActivePerkReader reader);

    float GetAvgKills() const override;
    double GetAvgTime() const override;
    const std::vector<MatchRow>& GetMatchRows() const override { return matchRows; }
    void AddMatchRow(int kills, float time, std::string_view weapon, std::string_view activePerk) override;
    void Reset() override;

    // The hub's OnMatchFinished: a row for the character it names (the
    // player in Deathmatch, the winner in Battle Royale), else the player.
    void MatchFinished(Match::Room* room, Characters::Character* character);

    static std::vector<MatchRow> Load();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Store() const;
    static std::string WeaponOf(const Characters::Character& character);

    static inline ActivePerkReader activePerkReader;

    std::vector<MatchRow> matchRows;
    bool claimed = false;
};

} // namespace Development::Qa::MatchMeter
