#pragma once

#include "engine/core/ComponentOf.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/leaderboards/LeaderboardRowUi.h"
#include "game/shell/Vocabulary.h"

#include <vector>

namespace Development::Leaderboards {

class Leaderboard;

// The leaderboard screen: a statistic (kills at first) and a period (the day
// at first). It starts with the day's kills as they are in memory; choosing a
// statistic or a period brings that board up to date and lists it.
class LeaderboardUi : public Engine::ComponentOf<LeaderboardUi> {
public:
    static constexpr float RowHeight = 56.0f;

    Engine::Ref<Engine::SceneObject> Content;
    Engine::Ref<Engine::SceneObject> RowTemplate;
    // In the order of LeaderboardType and of LeaderboardTime.
    std::vector<Engine::Ref<Engine::Button>> TypeButtons;
    std::vector<Engine::Ref<Engine::Button>> TimeButtons;

    template <class F>
    static void Fields(F& f)
    {
        f("Content", &LeaderboardUi::Content);
        f("RowTemplate", &LeaderboardUi::RowTemplate);
        f("TypeButtons", &LeaderboardUi::TypeButtons);
        f("TimeButtons", &LeaderboardUi::TimeButtons);
    }

    void SelectType(LeaderboardType type);
    void SelectTime(LeaderboardTime time);
    LeaderboardType CurrentType() const { return currentType; }
    LeaderboardTime CurrentTime() const { return currentTime; }
    const std::vector<Engine::Ref<LeaderboardRowUi>>& Rows() const { return rows; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void Refresh();
    void List(const Leaderboard& board);
    void ClearList();
    LeaderboardRowUi& MakeRow();

    LeaderboardType currentType = LeaderboardType::Kills;
    LeaderboardTime currentTime = LeaderboardTime::Daily;
    std::vector<Engine::Ref<LeaderboardRowUi>> rows;
    std::vector<Engine::ListenerToken> typeListeners;
    std::vector<Engine::ListenerToken> timeListeners;
};

} // namespace Development::Leaderboards
