/*
 * Makes the bot component types known to the component registry and adds the bots' step to a
 * character's set-up. That step is handed over as a plain function pointer, so whoever calls it
 * through the seams needs no bot header.
 */
#include "game/bots/BotComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/bots/AutoplayAbilityUse.h"
#include "game/bots/AutoplayPerkChoice.h"
#include "game/bots/Bot.h"
#include "game/bots/BotController.h"
#include "game/bots/BotPerkSelectionLogic.h"
#include "game/bots/RatBot.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterSeams.h"

namespace Development::Bots {

namespace {

void AddBotPerkSelection(Characters::Character& character)
{
    character.GetSceneObject()->AddComponent<BotPerkSelectionLogic>();
}

} // namespace

void RegisterBotComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Bot>();
    registry.Register<RatBot>();
    registry.Register<BotController>();
    registry.Register<BotPerkSelectionLogic>();
    registry.Register<AutoplayPerkChoice>();
    registry.Register<AutoplayAbilityUse>();
}

void InstallBotSeams(Engine::Runtime& runtime)
{
    // Assigned, not added to a list: installing again on the same runtime just stores the same
    // pointer.
    Characters::CharacterSeams::Of(runtime).AddBotPerkSelection = &AddBotPerkSelection;
}

} // namespace Development::Bots
