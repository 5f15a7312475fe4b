#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/qa/MatchRow.h"

#include <array>
#include <string>

namespace Development::Qa::MatchMeter {

// One row of the meter's panel: when ("dd.MM hh:mm", a 12-hour clock), kills,
// seconds alive with two decimals, weapon and active ability ("-" for none).
class MatchMeterRowUi : public Engine::ComponentOf<MatchMeterRowUi> {
public:
    Engine::Ref<Engine::Text> MatchTimeText;
    Engine::Ref<Engine::Text> KillsText;
    Engine::Ref<Engine::Text> TimeText;
    Engine::Ref<Engine::Text> WeaponText;
    Engine::Ref<Engine::Text> activePerkText;

    template <class F>
    static void Fields(F& f)
    {
        f("MatchTimeText", &MatchMeterRowUi::MatchTimeText);
        f("KillsText", &MatchMeterRowUi::KillsText);
        f("TimeText", &MatchMeterRowUi::TimeText);
        f("WeaponText", &MatchMeterRowUi::WeaponText);
        f("activePerkText", &MatchMeterRowUi::activePerkText);
    }

    void FillRow(const MatchRow& row);
    // The five texts in column order, as shown.
    const std::array<std::string, 5>& Columns() const { return columns; }

    static std::string TimeOfMatch(const Engine::DateTime& time);
    static std::string TwoDecimals(float seconds);

private:
    std::array<std::string, 5> columns;
};

} // namespace Development::Qa::MatchMeter
