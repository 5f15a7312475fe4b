/*
 * Formats one recorded match into five column texts and shows them. FillRow keeps the texts in
 * columns as well, so they can be read even when a text component is not assigned.
 */
#include "game/qa/MatchMeterRowUi.h"

#include "engine/core/Format.h"
#include "engine/platform/Services.h"

#include <algorithm>
#include <cctype>

namespace Development::Qa::MatchMeter {

std::string MatchMeterRowUi::TimeOfMatch(const Engine::DateTime& time)
{
    // Hours 0 and 12 both show as 12, and 15 shows as 03.
    const int hour12 = time.Hour() % 12 == 0 ? 12 : time.Hour() % 12;
    return Engine::Format("{:02}.{:02} {:02}:{:02}", time.Day(), time.Month(), hour12, time.Minute());
}

std::string MatchMeterRowUi::TwoDecimals(float seconds)
{
    std::string text = Engine::Format("{:.2f}", seconds);
    // The culture's form of 0.5 reveals its decimal separator as the second character: with "0,5",
    // 12.50 becomes 12,50.
    const std::string half = Engine::Services::CurrentCulture().FormatNumber(0.5f);
    if (half.size() > 1) {
        std::replace(text.begin(), text.end(), '.', half[1]);
    }
    return text;
}

void MatchMeterRowUi::FillRow(const MatchRow& row)
{
    // all_of is true for an empty range, so an empty name counts as blank too.
    const bool blank =
        std::all_of(row.ActivePerk.begin(), row.ActivePerk.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    columns = {TimeOfMatch(row.MatchTime), std::to_string(row.Kills), TwoDecimals(row.Time), row.Weapon,
               blank ? std::string("-") : row.ActivePerk};
    // Must stay in the order of columns, since the loop pairs them by index.
    const std::array<Engine::Ref<Engine::Text>*, 5> texts{&MatchTimeText, &KillsText, &TimeText, &WeaponText,
                                                          &activePerkText};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (*texts[i]) {
            (*texts[i])->Value = columns[i];
        }
    }
}

} // namespace Development::Qa::MatchMeter
