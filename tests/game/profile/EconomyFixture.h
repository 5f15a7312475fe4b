#pragma once

#include "tests/game/profile/ProfileFixture.h"

#include "game/profile/MatchReading.h"
#include "game/profile/PlayerMatchResult.h"

#include <deque>
#include <string>

namespace Testing {

// A profile with the economy's match reading answered by stand-in rooms: a
// test describes what the player brought out of a match and raises the hub's
// events with the room that stands for it.
class EconomyFixture : public ProfileFixture {
public:
    EconomyFixture();
    ~EconomyFixture() override;

    // A room whose player result is `result` (its Room handle is filled in).
    Development::Match::Room* MakeRoom(Development::Profile::PlayerMatchResult result);
    Development::Profile::PlayerMatchResult& ResultOf(Development::Match::Room* room);
    // A started match of `mode` with these player values.
    Development::Match::Room* StartedRoom(Development::RoomMode mode, int kills, int level, float lifetime);

    // A score that belongs to `character` (null: to nobody).
    Development::Match::Score* MakeScore(Development::Characters::Character* character);

    // The hub's match events.
    void StartMatch(Development::Match::Room* room);
    void LeaveMatch(Development::Match::Room* room, const std::string& leaveType = "normal");

    // An object holding a new component, created and through its first frame.
    template <class T>
    T& Make(const std::string& name)
    {
        T& component = GetRuntime().CreateObject(name).template AddComponent<T>();
        Step();
        return component;
    }

private:
    struct StandIn {
        Development::Profile::PlayerMatchResult Result;
    };
    static Development::Profile::PlayerMatchResult* Find(const Development::Match::Room& room);

    struct ScoreStandIn {
        Development::Characters::Character* Owner;
    };

    std::deque<StandIn> rooms;
    std::deque<ScoreStandIn> scores;
    Development::Profile::MatchReading previous;
};

} // namespace Testing
