#pragma once

#include "game/bots/Bot.h"

namespace Development::Bots {

// A bot that would rather hide than collect gems. It notices enemies at its
// own radius, the same at every difficulty.
class RatBot : public Engine::ComponentOf<RatBot, Bot> {
public:
    float ReactionRadius() const override { return DefaultReactionRadius; }

protected:
    void TakeParameters() override;
};

} // namespace Development::Bots
