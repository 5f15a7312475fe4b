/*
 * Lets the economy read matches from plain records, so that a test needs no real room or score.
 * The constructor saves the installed MatchReading and replaces its functions, and the destructor
 * puts the saved one back. Rooms and scores are handed out as addresses of records cast to the
 * game's types, and the replaced functions cast them back, so only pointers made by this fixture
 * may reach them.
 */
#include "tests/game/profile/EconomyFixture.h"

#include "game/shell/EventManager.h"

namespace Testing {

using Development::Events::EventManager;
using Development::Profile::MatchReading;
using Development::Profile::PlayerMatchResult;

EconomyFixture::EconomyFixture() : previous(MatchReading::Installed())
{
    MatchReading& reading = MatchReading::Installed();
    reading.PlayerResultOf = [](const Development::Match::Room& room) -> std::optional<PlayerMatchResult> {
        // The result is copied on each question, so a change made through ResultOf shows at the
        // next one.
        return *Find(room);
    };
    reading.ModeOf = [](const Development::Match::Room& room) { return Find(room)->Mode; };
    reading.CharacterOf = [](Development::Match::Score& score) { return reinterpret_cast<ScoreStandIn&>(score).Owner; };
}

EconomyFixture::~EconomyFixture()
{
    MatchReading::Installed() = previous;
}

PlayerMatchResult* EconomyFixture::Find(const Development::Match::Room& room)
{
    // A stand-in room is its own record.
    return &reinterpret_cast<StandIn&>(const_cast<Development::Match::Room&>(room)).Result;
}

Development::Match::Room* EconomyFixture::MakeRoom(PlayerMatchResult result)
{
    // Each room gets its own handle: the first has 1000, the second 1001.
    result.Room = {static_cast<uint32_t>(1000 + rooms.size()), 1};
    // A deque leaves its elements in place when it grows at the end, so room pointers given out
    // earlier stay valid.
    rooms.push_back({result});
    return reinterpret_cast<Development::Match::Room*>(&rooms.back());
}

PlayerMatchResult& EconomyFixture::ResultOf(Development::Match::Room* room)
{
    return *Find(*room);
}

Development::Match::Room* EconomyFixture::StartedRoom(Development::RoomMode mode, int kills, int level, float lifetime)
{
    PlayerMatchResult result;
    result.MatchStarted = true;
    result.Mode = mode;
    result.Kills = kills;
    result.Level = level;
    result.Lifetime = lifetime;
    result.LivingCharacters = 1;
    return MakeRoom(result);
}

Development::Match::Score* EconomyFixture::MakeScore(Development::Characters::Character* character)
{
    scores.push_back({character});
    return reinterpret_cast<Development::Match::Score*>(&scores.back());
}

void EconomyFixture::StartMatch(Development::Match::Room* room)
{
    EventManager::OnMatchStarted.Raise(room);
}

void EconomyFixture::LeaveMatch(Development::Match::Room* room, const std::string& leaveType)
{
    EventManager::OnMatchLeft.Raise(room, leaveType);
}

} // namespace Testing
