/*
 * Turns the printed lines of each match into running totals and prints those as text or CSV.
 * AddMatch parses all lines of one match first and counts its combatants just when the match is
 * complete. Each combatant then goes through Count into three lists of rows, by character, weapon
 * and difficulty, which hold sums. Means are worked out when the table is printed, and both
 * outputs take their rows from Ordered, so they agree on the order.
 */
#include "app/SimulationTable.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <sstream>

namespace App {

namespace {

using Json = nlohmann::json;

// A line of a child's output as JSON; null when it is not one (a log line).
Json ParseLine(const std::string& line)
{
    if (line.empty() || line.front() != '{') {
        return nullptr;
    }
    // With exceptions turned off, a broken line comes back as a discarded value, which becomes
    // null here so that callers have one case to test.
    Json parsed = Json::parse(line, nullptr, false);
    return parsed.is_discarded() ? Json(nullptr) : parsed;
}

// Reads one field without ever failing on its content: a missing name, a null or a value of the
// wrong kind gives the fallback. For example, "kills": "3" holds a text, so get<int> throws and
// the result is 0.
template <class T>
T Field(const Json& object, const char* name, T fallback)
{
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}

// Difficulties in the order they climb; others (the hand-played player) after them.
int DifficultyRank(const std::string& name)
{
    constexpr std::array<std::string_view, 5> Levels{"Easy", "Easy2", "Middle", "Middle2", "Hard"};
    const auto found = std::find(Levels.begin(), Levels.end(), name);
    // The position is the rank: Easy gives 0, Hard 4, and an unknown name 5, because find then
    // returns the end.
    return static_cast<int>(found - Levels.begin());
}

// The total arrives as a double, so whole-number sums divide without truncation: 3 wins in 4
// matches give 0.75. A count of 0 gives 0 instead of a division by zero.
double PerMatch(double total, int count)
{
    return count > 0 ? total / count : 0.0;
}

} // namespace

bool SimulationTable::AddMatch(const std::string& output)
{
    std::istringstream lines(output);
    std::vector<Combatant> combatants;
    // Negative means that no result line has been seen; a result without a duration sets 0 and
    // still counts.
    double duration = -1.0;
    for (std::string line; std::getline(lines, line);) {
        const Json parsed = ParseLine(line);
        // The order of the tests matters: reading a missing key from a const object is undefined,
        // so contains has to come first.
        if (parsed.is_object() && parsed.contains("combatant") && parsed["combatant"].is_object()) {
            const Json& row = parsed["combatant"];
            // The values fill Combatant by position, so this list must keep the order of its
            // fields. Bot is the opposite of "player", and a row without that field counts as a
            // bot.
            combatants.push_back({Field<std::string>(row, "character", "?"), Field<std::string>(row, "weapon", "?"),
                                  Field<std::string>(row, "difficulty", "?"), !Field<bool>(row, "player", false),
                                  Field<bool>(row, "won", false), Field<int>(row, "place", 0),
                                  Field<int>(row, "kills", 0), Field<int>(row, "deaths", 0),
                                  Field<int>(row, "damage", 0), Field<double>(row, "stuck", 0.0),
                                  Field<int>(row, "coins", 0), Field<int>(row, "exp", 0)});
        } else if (parsed.is_object() && parsed.contains("arena")) {
            duration = Field<double>(parsed, "duration", 0.0);
        }
    }
    // Nothing has been added to the totals up to here, so a refused match leaves the table as it
    // was.
    if (duration < 0.0 || combatants.empty()) {
        return false;
    }
    ++matches;
    seconds += duration;
    for (const Combatant& combatant : combatants) {
        Count(combatant);
    }
    return true;
}

// Character and weapon rows take in the player as well as the bots, while the stuck totals cover
// bots alone.
void SimulationTable::Count(const Combatant& combatant)
{
    CountInto(characters, "character", combatant.Character, combatant);
    CountInto(weapons, "weapon", combatant.Weapon, combatant);
    // The self-playing player is one of its kind in every match: a row of its
    // own, so that each difficulty row compares bots with bots.
    CountInto(difficulties, combatant.Bot ? "difficulty" : "player", combatant.Difficulty, combatant);
    if (combatant.Bot) {
        ++botAppearances;
        stuckTotal += combatant.Stuck;
        mostStuck = std::max(mostStuck, combatant.Stuck);
    }
}

// Adds one combatant to the row with this group and name, making the row at its first appearance.
// Matches therefore counts appearances: two combatants with the same character in one match add 2
// to that character's row.
void SimulationTable::CountInto(std::vector<Tally>& rows, const std::string& group, const std::string& name,
                                const Combatant& combatant)
{
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const Tally& tally) { return tally.Group == group && tally.Name == name; });
    if (row == rows.end()) {
        rows.push_back({group, name});
        // push_back may move the rows and make the old iterator invalid, so it is taken anew.
        row = rows.end() - 1;
    }
    ++row->Matches;
    row->Wins += combatant.Won ? 1 : 0;
    row->Places += combatant.Place;
    row->Kills += combatant.Kills;
    row->Deaths += combatant.Deaths;
    row->Damage += combatant.Damage;
    row->Stuck += combatant.Stuck;
    row->Coins += combatant.Coins;
    row->Exp += combatant.Exp;
}

// The divisor is bot appearances, not matches: 2 matches with 9 bots each and 36 s stuck in total
// give 2 s.
double SimulationTable::MeanStuck() const
{
    return PerMatch(stuckTotal, botAppearances);
}

// Characters and weapons by name, difficulties in the order they climb (the
// bots' first, then the player's).
std::vector<SimulationTable::Tally> SimulationTable::Ordered() const
{
    // Sorts copies, since the lists stand in order of first appearance, which depends on which
    // child finished first. Sorting makes the row order the same for the same set of rows.
    std::vector<Tally> byName = characters;
    const auto nameOrder = [](const Tally& a, const Tally& b) { return a.Name < b.Name; };
    std::sort(byName.begin(), byName.end(), nameOrder);
    std::vector<Tally> sortedWeapons = weapons;
    std::sort(sortedWeapons.begin(), sortedWeapons.end(), nameOrder);
    byName.insert(byName.end(), sortedWeapons.begin(), sortedWeapons.end());
    std::vector<Tally> levels = difficulties;
    std::sort(levels.begin(), levels.end(), [](const Tally& a, const Tally& b) {
        if (a.Group != b.Group) {
            return a.Group < b.Group; // the bots' rows, then the player's
        }
        // Names outside the known levels share one rank, so the name decides between them and the
        // order stays definite.
        return DifficultyRank(a.Name) != DifficultyRank(b.Name) ? DifficultyRank(a.Name) < DifficultyRank(b.Name)
                                                                : a.Name < b.Name;
    });
    byName.insert(byName.end(), levels.begin(), levels.end());
    return byName;
}

std::string SimulationTable::Text(const std::string& title) const
{
    std::string text = Engine::Format("{}: {} matches, {:.1f} s of match time on average\n", title, matches,
                                      PerMatch(seconds, matches));
    // The widths must match those of the rows below; the win column is 6 wide here and 5 plus the
    // percent sign there.
    text +=
        Engine::Format("{:<10} {:<13} {:>7} {:>5} {:>6} {:>6} {:>7} {:>7} {:>7} {:>7} {:>6} {:>6}\n", "group", "name",
                       "matches", "wins", "win %", "place", "kills", "deaths", "damage", "stuck s", "coins", "exp");
    for (const Tally& row : Ordered()) {
        text += Engine::Format(
            "{:<10} {:<13} {:>7} {:>5} {:>5.1f}% {:>6.2f} {:>7.2f} {:>7.2f} {:>7.0f} {:>7.2f} {:>6.1f} {:>6.1f}\n",
            row.Group, row.Name, row.Matches, row.Wins, 100.0 * PerMatch(row.Wins, row.Matches),
            PerMatch(row.Places, row.Matches), PerMatch(row.Kills, row.Matches), PerMatch(row.Deaths, row.Matches),
            PerMatch(row.Damage, row.Matches), PerMatch(row.Stuck, row.Matches), PerMatch(row.Coins, row.Matches),
            PerMatch(row.Exp, row.Matches));
    }
    text += Engine::Format("stuck per bot and match: {:.2f} s on average, {:.2f} s at most ({} bot appearances)\n",
                           MeanStuck(), mostStuck, botAppearances);
    return text;
}

std::string SimulationTable::Csv() const
{
    std::string csv = "group,name,matches,wins,win_rate,mean_place,kills_per_match,deaths_per_match,damage_per_match,"
                      "stuck_seconds_per_match,coins_per_match,exp_per_match\n";
    for (const Tally& row : Ordered()) {
        // The win rate is a fraction here and a percentage in the text: 3 wins in 12 give 0.2500
        // and 25.0%. The quotes keep a comma in a name from splitting the column.
        csv += Engine::Format(
            "{},\"{}\",{},{},{:.4f},{:.3f},{:.3f},{:.3f},{:.1f},{:.3f},{:.2f},{:.2f}\n", row.Group, row.Name,
            row.Matches, row.Wins, PerMatch(row.Wins, row.Matches), PerMatch(row.Places, row.Matches),
            PerMatch(row.Kills, row.Matches), PerMatch(row.Deaths, row.Matches), PerMatch(row.Damage, row.Matches),
            PerMatch(row.Stuck, row.Matches), PerMatch(row.Coins, row.Matches), PerMatch(row.Exp, row.Matches));
    }
    return csv;
}

} // namespace App
