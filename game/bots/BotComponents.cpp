#include "game/bots/BotComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/bots/Bot.h"

namespace Development::Bots {

void RegisterBotComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Bot>();
    registry.Register<RatBot>();
}

} // namespace Development::Bots
