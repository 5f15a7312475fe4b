#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
}

namespace Development::Characters {
class Character;
class IDamageable;
} // namespace Development::Characters

namespace Development::Match {
class Room;
}

namespace Development::Services {
class RateUsUi;
}

namespace Development::Ui {

// The player's match in figures, after leaving: place (Battle Royale), time
// alive, kills and level; and a button to play the same mode again. Each time
// it shows it lets the rate-us prompt decide whether to ask. Its rows are made
// with the panel and filled again each time, so the player's death in a
// running match makes no objects.
class StatisticsUi : public Engine::ComponentOf<StatisticsUi> {
public:
    static constexpr int MaxRows = 4;

    Engine::Ref<Engine::Button> RestartButton;
    // Where the rows go.
    Engine::Ref<Engine::SceneObject> Statistics;
    Engine::Ref<Engine::SceneObject> StatisticsValueTemplate;
    Engine::Ref<Services::RateUsUi> RateUsUi;

    template <class F>
    static void Fields(F& f)
    {
        f("RestartButton", &StatisticsUi::RestartButton);
        f("Statistics", &StatisticsUi::Statistics);
        f("StatisticsValueTemplate", &StatisticsUi::StatisticsValueTemplate);
        f("RateUsUi", &StatisticsUi::RateUsUi);
    }

    // "m:ss" of whole seconds (rounded halves to even).
    static std::string FormatTime(float seconds);
    // Fills the rows for the player of `room`, replacing those there were.
    void UpdateStatistic(const Match::Room& room);
    // Loads another scene of the selected mode.
    void Restart();
    int RowCount() const { return shownRows; }

    // Hub listeners.
    void OnMatchFinished(Match::Room* room, Characters::Character* winner);
    void OnCharacterDead(Characters::Character* character, Characters::IDamageable* source);
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void MakeRows();
    void ClearRows();
    void AddRow(std::string_view label, std::string_view value);
    void AddRow(std::string_view label, long long value);

    std::vector<Engine::Ref<Engine::SceneObject>> rows;
    int shownRows = 0;
    bool listening = false;
};

} // namespace Development::Ui
