#pragma once

#include "game/match/Room.h"

namespace Development::Match {

// Everyone spawns at once, the match starts after a fixed countdown, dead bots
// come back (RespawnManager) and the match lasts until the player leaves.
class DeathmatchRoom : public Engine::ComponentOf<DeathmatchRoom, Room> {
public:
    // Set when the player takes a respawn offer.
    bool IsContinueUsed = false;

    void Join(Characters::PlayerInfo* playerInfo) override;
    void StartMatch() override;
    void FinishMatch() override;
    // The player's rank by score, ties in spawning order.
    int PlayerPlace() const override;
    // The leader by score, ties in spawning order; null while nobody has scored.
    Character* Winner() const override;
    // Any character's rank by score, ties in spawning order.
    int RankOf(const Character& character) const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Engine::Ref<Character> character;
};

} // namespace Development::Match
