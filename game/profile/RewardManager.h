#pragma once

#include "engine/core/ComponentOf.h"
#include "game/profile/MatchReward.h"
#include "game/shell/SingleInstance.h"

#include <string>

namespace Development::Match {
class Room;
}

namespace Development::Profile {

struct PlayerMatchResult;

// Pays the player for each match left, once per match, whatever the leave
// type and whether the match was won; bots earn nothing. Lives for the run; a
// copy made when the menu loads again removes its whole scene object.
class RewardManager : public Engine::ComponentOf<RewardManager>, public SingleInstance<RewardManager> {
public:
    // The offered multiplier: x4 up to this many coins, x3 up to the next, else x2.
    static constexpr int CoinsForX4Reward = 200;
    static constexpr int CoinsForX3Reward = 300;

    static int CountCoinsReward(int kills, int level, int time)
    {
        return MatchReward::CountCoinsReward(kills, level, time);
    }
    static int CountExpReward(int kills, int level) { return MatchReward::CountExpReward(kills, level); }
    static int RewardMultiplierFor(int coins);

    // Hub handler: pays the player's result in the room.
    void OnMatchLeft(Match::Room* room, const std::string& leaveType);
    // Pays a result (nothing for a match left during its countdown) unless its
    // room was paid already; returns what this match paid.
    RewardAmount RewardCharacter(const PlayerMatchResult& result);
    // What the last match left paid: the reward screen counts this up.
    RewardAmount LastReward() const { return lastReward; }
    // The watched-advertisement offer: pays (multiplier − 1) times the last
    // reward, once per match. False (and nothing paid) when it was taken
    // already, nothing was paid, or the multiplier is not 2, 3 or 4.
    bool MultiplyLastReward(int multiplier);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool claimed = false;
    Engine::Handle paidRoom;
    RewardAmount lastReward;
    bool multiplied = false;
};

} // namespace Development::Profile
