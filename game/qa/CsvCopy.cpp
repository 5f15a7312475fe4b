/*
 * Turns the meter's rows and averages into tab-separated text and hands it to the clipboard.
 * AllText ends with AvgsText, so both kinds of copy show the averages the same way. The text is
 * built from the meter's current rows on each call.
 */
#include "game/qa/CsvCopy.h"

#include "game/qa/TimeSpanText.h"

#include "engine/core/Format.h"
#include "engine/platform/Services.h"

namespace Development::Qa::MatchMeter {

namespace {

// A text between double quotes; a quote inside is doubled, so a spreadsheet
// reads the field back whole.
std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // The text 7" gun becomes "7"" gun".
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace

std::string CsvCopy::AvgsText() const
{
    const Engine::Culture& culture = Engine::Services::CurrentCulture();
    return Engine::Format("Avg Kills\t{}\nAvg Time\t{}", culture.FormatNumber(matchMeter.GetAvgKills()),
                          TimeSpanText::Constant(matchMeter.GetAvgTime()));
}

std::string CsvCopy::AllText() const
{
    const Engine::Culture& culture = Engine::Services::CurrentCulture();
    std::string text = "\xE2\x84\x96\tTime\tKills\tTime\tWeapon\tActive Perk\n";
    int number = 1;
    for (const MatchRow& row : matchMeter.GetMatchRows()) {
        // Only the row number and the kills go unquoted. Quoting keeps a tab or line break inside
        // a name from splitting its cell.
        text += Engine::Format("{}\t{}\t{}\t{}\t{}\t{}\n", number++, Quoted(culture.FormatDateTime(row.MatchTime)),
                               row.Kills, Quoted(culture.FormatNumber(row.Time)), Quoted(row.Weapon),
                               Quoted(row.ActivePerk));
    }
    // Each row ends in a line break, so the averages start on their own line.
    return text + AvgsText();
}

void CsvCopy::CopyAllToClipboard()
{
    CopyToClipboard(AllText());
}

void CsvCopy::CopyAvgsToClipboard()
{
    CopyToClipboard(AvgsText());
}

void CsvCopy::CopyToClipboard(std::string_view text)
{
    Engine::Services::Clipboard().SetText(text);
}

} // namespace Development::Qa::MatchMeter
