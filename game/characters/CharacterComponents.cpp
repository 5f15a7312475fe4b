#include "game/characters/CharacterComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPreviewsRepository.h"
#include "game/characters/PlayerInfo.h"

namespace Development::Characters {

void RegisterCharacterComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<Character>("Character");
    registry.Register<PlayerInfo>("PlayerInfo");
    registry.Register<CharacterPreviewsRepository>("CharacterPreviewsRepository");
}

} // namespace Development::Characters
