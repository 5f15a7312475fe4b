/*
 * Shows the recorded matches and wires the panel's buttons to the meter. Creation finds the meter
 * and builds the copier on it; enabling binds the buttons and fills the panel, and disabling
 * unbinds them. Fill rebuilds the rows from scratch and refreshes both averages. When no meter was
 * found, enabling and disabling do nothing.
 */
#include "game/qa/MatchMeterUi.h"

#include "game/qa/MatchMeter.h"
#include "game/qa/TimeSpanText.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"

#include <charconv>

namespace Development::Qa::MatchMeter {

void MatchMeterUi::OnCreated()
{
    matchMeter = Engine::Runtime::Current().FindObjectOfType<MatchMeter>(true);
    if (matchMeter == nullptr) {
        Engine::Log::Error("IMatchMeter component hadn't found");
        return;
    }
    // The copier keeps a reference to the meter, so it is made only once a meter is found; the
    // copy methods test for it.
    copy = std::make_unique<CsvCopy>(*matchMeter);
}

void MatchMeterUi::OnEnabled()
{
    if (matchMeter != nullptr) {
        Bind(true);
        Fill();
    }
}

void MatchMeterUi::OnDisabled()
{
    if (matchMeter != nullptr) {
        Bind(false);
    }
}

void MatchMeterUi::Bind(bool bind)
{
    using Handler = void (MatchMeterUi::*)();
    // One table serves both directions, so the handlers removed on disable are the ones added on
    // enable. A button that is not assigned is skipped.
    const std::array<std::pair<Engine::Ref<Engine::Button>*, Handler>, 3> buttons{
        {{&ResetButton, &MatchMeterUi::ResetMeterValues},
         {&CopyAllButton, &MatchMeterUi::CopyAllToClipboard},
         {&CopyAvgsButton, &MatchMeterUi::CopyAvgsToClipboard}}};
    for (const auto& [button, handler] : buttons) {
        if (!*button) {
            continue;
        }
        if (bind) {
            (*button)->OnClick.Add(this, handler);
        } else {
            (*button)->OnClick.Remove(this, handler);
        }
    }
}

void MatchMeterUi::Fill()
{
    FillMatchMeterContent(matchMeter->GetMatchRows());
    FillAvgKillsText(matchMeter->GetAvgKills());
    FillAvgTimeText(matchMeter->GetAvgTime());
}

void MatchMeterUi::ClearContent()
{
    // A row's reference may be empty by now, so it is tested before its object is destroyed.
    for (const auto& row : rows) {
        if (row) {
            Engine::Runtime::Current().Destroy(*row->GetSceneObject());
        }
    }
    rows.clear();
}

MatchMeterRowUi& MatchMeterUi::MakeRow()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Without an assigned content object the rows hang under the panel itself.
    Engine::Transform* parent = MatchMeterContent ? &MatchMeterContent->GetTransform() : &GetTransform();
    Engine::SceneObject& object = MatchMeterRowTemplate ? runtime.Instantiate(*MatchMeterRowTemplate, parent)
                                                        : runtime.CreateObject("MatchMeterRow", parent);
    // A copy of an inactive template could otherwise stay hidden.
    object.SetActive(true);
    if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
        rect->SizeDelta = {RowWidth, RowHeight};
    }
    // The template may already carry the row component; one is added only when it does not.
    auto* row = object.GetComponent<MatchMeterRowUi>();
    return row != nullptr ? *row : object.AddComponent<MatchMeterRowUi>();
}

void MatchMeterUi::FillMatchMeterContent(const std::vector<MatchRow>& matchRows)
{
    // The old rows go first, so filling twice does not list a match twice and the positions below
    // count from 0.
    ClearContent();
    for (const MatchRow& matchRow : matchRows) {
        MatchMeterRowUi& row = MakeRow();
        row.FillRow(matchRow);
        // One under the other from the top of the content.
        if (auto* rect = row.GetComponent<Engine::RectTransform>()) {
            // This row is not in rows yet, so the size is its index: the first row sits at 0, the
            // third at -200.
            rect->AnchoredPosition = {0.0f, -RowHeight * static_cast<float>(rows.size())};
        }
        rows.emplace_back(&row);
    }
    if (MatchMeterContent) {
        if (auto* content = MatchMeterContent->GetComponent<Engine::RectTransform>()) {
            // Three rows make the content 300 high, and an empty list brings it to 0.
            content->SizeDelta.y = RowHeight * static_cast<float>(rows.size());
        }
    }
}

void MatchMeterUi::FillAvgKillsText(float avgKills)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), avgKills);
    // to_chars writes no terminator, so its end pointer bounds the label. The label is kept even
    // when no text component is assigned.
    avgKillsLabel.assign(buffer.data(), result.ptr);
    if (AvgKills) {
        AvgKills->Value = avgKillsLabel;
    }
}

void MatchMeterUi::FillAvgTimeText(double avgSeconds)
{
    avgTimeLabel = TimeSpanText::ShortGeneral(avgSeconds, Engine::Services::CurrentCulture());
    if (AvgTime) {
        AvgTime->Value = avgTimeLabel;
    }
}

void MatchMeterUi::ResetMeterValues()
{
    if (matchMeter != nullptr) {
        matchMeter->Reset();
        // Filling again clears the rows on screen and brings both averages to 0.
        Fill();
    }
}

void MatchMeterUi::CopyAllToClipboard()
{
    if (copy) {
        copy->CopyAllToClipboard();
    }
}

void MatchMeterUi::CopyAvgsToClipboard()
{
    if (copy) {
        copy->CopyAvgsToClipboard();
    }
}

} // namespace Development::Qa::MatchMeter
