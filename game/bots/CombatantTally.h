#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {
class Room;
struct MatchResult;
} // namespace Development::Match

namespace Development::Bots {

// What each combatant of a match did, for judging balance: its character,
// weapon and starting difficulty, where it finished, its kills and deaths,
// the damage it dealt to others, the seconds it spent stuck and the coins and
// experience its result is worth. Put one in
// the match scene; it reports the rows when the match is left.
class CombatantTally : public Engine::ComponentOf<CombatantTally> {
public:
    struct Row {
        std::string Character;
        std::string Weapon;
        // The starting difficulty; "Player" for a player without a bot brain.
        std::string Difficulty;
        bool IsPlayer = false;
        int Place = 0;
        bool Won = false;
        int Kills = 0;
        int Deaths = 0;
        int Damage = 0;
        float StuckSeconds = 0.0f;
        // What the match would pay this combatant by the player's own reward
        // rule (bots are paid nothing; this is for judging the economy).
        int Coins = 0;
        int Exp = 0;

        // One line of JSON: {"combatant":{...}}.
        std::string ToJson() const;
    };

    static inline Engine::Event<const std::vector<Row>&> OnTally;

    const std::vector<Row>& Rows() const { return rows; }

    void OnDamageTaken(Characters::Character* hit, Characters::IDamageable* source, int damage);
    void OnCharacterDead(Characters::Character* dead, Characters::IDamageable* source);
    void OnMatchStarted(Match::Room* room);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    // Counts the seconds each combatant is alive (the player's own count is
    // kept by its character; bots keep none).
    void OnFrame() override;

private:
    void OnResult(const Match::MatchResult& result);
    Row RowOf(const Match::Room& room, size_t index) const;
    int PlaceOf(const Match::Room& room, size_t index) const;
    int& DamageOf(const Characters::Character& dealer);

    void FillReward(const Match::Room& room, size_t index, Row& row) const;

    std::vector<int> damage;
    std::vector<float> secondsAlive;
    // Room index of each death in Battle Royale, in order.
    std::vector<int> deaths;
    std::vector<std::string> weapons;
    std::vector<Row> rows;
    Engine::ListenerToken resultToken;
    bool subscribed = false;
    bool reported = false;
};

} // namespace Development::Bots
