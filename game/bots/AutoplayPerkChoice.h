#pragma once

#include "engine/core/ComponentOf.h"

namespace Development::Bots {

// Self-play's answer to the player's own level-up offers: while an offer of
// perks or of the ability is open, it takes one of its options at random, as
// a player tapping one would. (Bots have no offers; they draw from the whole
// list instead.)
class AutoplayPerkChoice : public Engine::ComponentOf<AutoplayPerkChoice> {
protected:
    void OnFrame() override;
};

} // namespace Development::Bots
