/*
 * Keeps the list of finished matches in memory and mirrors it to the store as JSON. The one
 * instance that claims the role loads the saved rows, then listens for finished matches; each
 * event becomes a row through AddMatchRow, which rewrites the whole stored list, as Reset does.
 * Loading has to come before the first added row, or that write would replace the saved list. The
 * averages are computed from the list on each request.
 */
#include "game/qa/MatchMeter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Services.h"
#include "engine/platform/StoredJson.h"
#include "engine/platform/XmlDateTime.h"
#include "game/characters/Character.h"
#include "game/characters/PlayerInfo.h"
#include "game/characters/ShootController.h"
#include "game/shell/EventManager.h"
#include "game/weapons/Weapon.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Development::Qa::MatchMeter {

using Events::EventManager;

namespace {

using Json = nlohmann::json;

MatchRow ReadRow(const Json& element)
{
    // The order matters: operator[] on a const JSON object needs the key to exist, so contains is
    // asked before each type check.
    if (!element.is_object() || !element.contains("MatchTime") || !element["MatchTime"].is_string() ||
        !element.contains("Kills") || !element["Kills"].is_number_integer() || !element.contains("Time") ||
        !element["Time"].is_number() || !element.contains("Weapon") || !element["Weapon"].is_string() ||
        !element.contains("ActivePerk") || !element["ActivePerk"].is_string()) {
        throw std::invalid_argument("a row is not MatchTime, Kills, Time, Weapon and ActivePerk");
    }
    const std::optional<Engine::DateTime> time = Engine::XmlDateTime::Parse(element["MatchTime"].get<std::string>());
    if (!time) {
        throw std::invalid_argument("a row's MatchTime is not a date and time");
    }
    // Read as 64 bits first, so a count such as 3000000000 is refused below instead of being cut
    // down to an int.
    const auto kills = element["Kills"].get<int64_t>();
    if (kills < 0 || kills > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("a row's Kills is out of range");
    }
    return {*time, static_cast<int>(kills), element["Time"].get<float>(), element["Weapon"].get<std::string>(),
            element["ActivePerk"].get<std::string>()};
}

std::vector<MatchRow> ReadRows(const Json& value)
{
    if (!value.is_array()) {
        throw std::invalid_argument("the rows are not a JSON array");
    }
    std::vector<MatchRow> rows;
    rows.reserve(value.size());
    for (const Json& element : value) {
        // One bad row throws out of the whole read, so a partly read list is never returned.
        rows.push_back(ReadRow(element));
    }
    return rows;
}

// Takes the first character marked as the player; null when there is none.
const Characters::Character* ThePlayer()
{
    for (const Characters::Character* character : Characters::Character::Everyone(Engine::Runtime::Current())) {
        if (character->IsPlayer) {
            return character;
        }
    }
    return nullptr;
}

} // namespace

// The reader belongs to the class, so it can be set before an instance exists; setting another
// replaces it.
void MatchMeter::SetActivePerkReader(ActivePerkReader reader)
{
    activePerkReader = std::move(reader);
}

std::vector<MatchRow> MatchMeter::Load()
{
    // When the read yields no value, the meter starts with an empty list.
    return Engine::StoredJson::Read<std::vector<MatchRow>>(MatchMeterRowsKey, {MaxStoredBytes}, ReadRows)
        .value_or(std::vector<MatchRow>());
}

void MatchMeter::OnCreated()
{
    // An instance that fails to claim the role must not subscribe, or a match would be recorded
    // twice.
    claimed = Claim(*this, DuplicateRule::DestroyObject);
    if (!claimed) {
        return;
    }
    matchRows = Load();
    EventManager::OnMatchFinished.Add(this, &MatchMeter::MatchFinished);
}

void MatchMeter::OnDestroyed()
{
    // An instance without the claim never subscribed, so it has nothing to undo.
    if (claimed) {
        EventManager::OnMatchFinished.Remove(this, &MatchMeter::MatchFinished);
        Release(*this);
    }
}

std::string MatchMeter::WeaponOf(const Characters::Character& character)
{
    const auto* shooter = character.GetComponent<Characters::ShootController>();
    // Empty when the character has no shoot controller or holds no weapon.
    return shooter != nullptr && shooter->CurrentWeapon ? shooter->CurrentWeapon->Name : std::string();
}

void MatchMeter::MatchFinished(Match::Room* /*room*/, Characters::Character* character)
{
    // A Deathmatch left in its countdown names nobody; the row is the player's.
    const Characters::Character* recorded = character != nullptr ? character : ThePlayer();
    if (recorded == nullptr) {
        return;
    }
    // Missing player info counts as 0 kills and a missing reader as an empty ability name, so the
    // match still gets its row.
    const int kills = recorded->PlayerInfo ? recorded->PlayerInfo->Kills : 0;
    const std::string perk = activePerkReader ? activePerkReader(*recorded) : std::string();
    AddMatchRow(kills, recorded->Lifetime, WeaponOf(*recorded), perk);
}

void MatchMeter::AddMatchRow(int kills, float time, std::string_view weapon, std::string_view activePerk)
{
    // A time that is not a number would be written as null and spoil the list.
    const float seconds = std::isfinite(time) ? time : 0.0f;
    // MatchTime is the clock's time at the moment the row is added.
    matchRows.push_back(
        {Engine::Services::Clock().Now(), kills, seconds, std::string(weapon), std::string(activePerk)});
    Store();
}

void MatchMeter::Reset()
{
    matchRows.clear();
    Store();
}

namespace {

// The float as its shortest text reads back, so the list says 95.5, not 95.5000000001.
double Shortest(float value)
{
    // to_chars picks the shortest digits that read back as the same float: 0.1f gives "0.1", while
    // widening it straight to double would give about 0.10000000149.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    // to_chars writes no terminator, so the digits are copied into a string that ends at
    // written.ptr before strtod reads them.
    return std::strtod(std::string(text.data(), written.ptr).c_str(), nullptr);
}

} // namespace

void MatchMeter::Store() const
{
    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them. The key names must match the ones ReadRow asks for.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const MatchRow& row : matchRows) {
        rows.push_back({{"MatchTime", Engine::XmlDateTime::Format(row.MatchTime)},
                        {"Kills", row.Kills},
                        {"Time", Shortest(row.Time)},
                        {"Weapon", row.Weapon},
                        {"ActivePerk", row.ActivePerk}});
    }
    Engine::StoredJson::Write(MatchMeterRowsKey, rows);
}

float MatchMeter::GetAvgKills() const
{
    if (matchRows.empty()) {
        return 0.0f;
    }
    // Summing as double keeps the fraction: kills of 2 and 3 give 5.0 / 2 = 2.5.
    const double sum = std::accumulate(matchRows.begin(), matchRows.end(), 0.0,
                                       [](double total, const MatchRow& row) { return total + row.Kills; });
    return static_cast<float>(sum / static_cast<double>(matchRows.size()));
}

double MatchMeter::GetAvgTime() const
{
    if (matchRows.empty()) {
        return 0.0;
    }
    // The 0.0 start makes the running total a double; starting from 0 would cut it to whole
    // seconds at every step.
    const double sum = std::accumulate(matchRows.begin(), matchRows.end(), 0.0,
                                       [](double total, const MatchRow& row) { return total + row.Time; });
    return sum / static_cast<double>(matchRows.size());
}

} // namespace Development::Qa::MatchMeter
