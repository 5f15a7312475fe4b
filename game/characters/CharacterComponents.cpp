/*
 * Registers the character, its player info and the portrait repository with the engine's registry,
 * so that scene data can refer to them as component types.
 */
#include "game/characters/CharacterComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPreviewsRepository.h"
#include "game/characters/PlayerInfo.h"

namespace Development::Characters {

void RegisterCharacterComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Character>();
    registry.Register<PlayerInfo>();
    registry.Register<CharacterPreviewsRepository>();
}

} // namespace Development::Characters
