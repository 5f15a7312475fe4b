#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/qa/CsvCopy.h"
#include "game/qa/MatchMeterRowUi.h"

#include <memory>
#include <vector>

namespace Development::Qa::MatchMeter {

// The quality-assurance panel of the meter: a row per match, the average
// kills and time, and buttons to clear the rows and to copy them (or only the
// averages) for a spreadsheet. It reads the rows each time it is enabled.
class MatchMeterUi : public Engine::ComponentOf<MatchMeterUi> {
public:
    static constexpr float RowWidth = 800.0f;
    static constexpr float RowHeight = 100.0f;

    Engine::Ref<Engine::SceneObject> MatchMeterRowTemplate;
    Engine::Ref<Engine::SceneObject> MatchMeterContent;
    Engine::Ref<Engine::Text> AvgKills;
    Engine::Ref<Engine::Text> AvgTime;
    Engine::Ref<Engine::Button> ResetButton;
    Engine::Ref<Engine::Button> CopyAllButton;
    Engine::Ref<Engine::Button> CopyAvgsButton;

    template <class F>
    static void Fields(F& f)
    {
        f("MatchMeterRowTemplate", &MatchMeterUi::MatchMeterRowTemplate);
        f("MatchMeterContent", &MatchMeterUi::MatchMeterContent);
        f("AvgKills", &MatchMeterUi::AvgKills);
        f("AvgTime", &MatchMeterUi::AvgTime);
        f("ResetButton", &MatchMeterUi::ResetButton);
        f("CopyAllButton", &MatchMeterUi::CopyAllButton);
        f("CopyAvgsButton", &MatchMeterUi::CopyAvgsButton);
    }

    void FillMatchMeterContent(const std::vector<MatchRow>& rows);
    // In the invariant number format ("2.5").
    void FillAvgKillsText(float avgKills);
    // In the short general form of a length of time ("0:01:02.5").
    void FillAvgTimeText(double avgSeconds);
    void ResetMeterValues();
    void ClearContent();
    void CopyAllToClipboard();
    void CopyAvgsToClipboard();

    const std::vector<Engine::Ref<MatchMeterRowUi>>& Rows() const { return rows; }
    const std::string& AvgKillsLabel() const { return avgKillsLabel; }
    const std::string& AvgTimeLabel() const { return avgTimeLabel; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Fill();
    MatchMeterRowUi& MakeRow();
    void Bind(bool bind);

    IMatchMeter* matchMeter = nullptr;
    std::unique_ptr<CsvCopy> copy;
    std::vector<Engine::Ref<MatchMeterRowUi>> rows;
    std::string avgKillsLabel;
    std::string avgTimeLabel;
};

} // namespace Development::Qa::MatchMeter
