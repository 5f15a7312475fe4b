#pragma once

#include <string>
#include <vector>

namespace App {

// The simulation's table: what the combatants of many matches did, grouped
// by character, by weapon and by starting difficulty. Each match comes in as
// the lines its process printed (its result and one line per combatant).
class SimulationTable {
public:
    struct Tally {
        std::string Group;
        std::string Name;
        int Matches = 0;
        int Wins = 0;
        double Places = 0.0;
        double Kills = 0.0;
        double Deaths = 0.0;
        double Damage = 0.0;
        double Stuck = 0.0;
        double Coins = 0.0;
        double Exp = 0.0;
    };

    // False, adding nothing, when the lines hold no result or no combatant.
    bool AddMatch(const std::string& output);
    int Matches() const { return matches; }
    // Bot appearances, and the worst and mean seconds stuck per bot and match.
    int BotAppearances() const { return botAppearances; }
    double MostStuck() const { return mostStuck; }
    double MeanStuck() const;

    // Aligned text, one line per row, with a heading line.
    std::string Text(const std::string& title) const;
    std::string Csv() const;

private:
    struct Combatant {
        std::string Character;
        std::string Weapon;
        std::string Difficulty;
        bool Bot = false;
        bool Won = false;
        int Place = 0;
        int Kills = 0;
        int Deaths = 0;
        int Damage = 0;
        double Stuck = 0.0;
        int Coins = 0;
        int Exp = 0;
    };

    void Count(const Combatant& combatant);
    static void CountInto(std::vector<Tally>& rows, const std::string& group, const std::string& name,
                          const Combatant& combatant);
    std::vector<Tally> Ordered() const;

    std::vector<Tally> characters;
    std::vector<Tally> weapons;
    std::vector<Tally> difficulties;
    int matches = 0;
    double seconds = 0.0;
    int botAppearances = 0;
    double stuckTotal = 0.0;
    double mostStuck = 0.0;
};

} // namespace App
