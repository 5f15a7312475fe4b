/*
 * Puts an ability made from one of the game's templates into a player's hands. The template is
 * instantiated in the test's own runtime, and its ability component is then applied to the holder
 * found on the player. That holder is handed back, so a test can trigger the ability and read its
 * state.
 */
#include "tests/game/abilities/AbilityFixture.h"

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "game/abilities/ActivePerk.h"
#include "game/abilities/CharacterActivePerk.h"
#include "game/characters/Character.h"

#include <stdexcept>

namespace Testing {

using Development::Abilities::ActivePerk;
using Development::Abilities::CharacterActivePerk;

ActivePerk& AbilityFixture::MakeAbility(const std::string& name)
{
    Engine::Runtime& runtime = GetRuntime();
    return *runtime.Instantiate(runtime.Templates().Get("Abilities/" + name)).GetComponent<ActivePerk>();
}

CharacterActivePerk& AbilityFixture::Holder(Development::Characters::Character& player)
{
    auto* holder = player.GetComponent<CharacterActivePerk>();
    // A player built without the component stops the test with an exception here, before the
    // reference is formed.
    if (holder == nullptr) {
        throw std::logic_error("no CharacterActivePerk");
    }
    return *holder;
}

CharacterActivePerk& AbilityFixture::Choose(Development::Characters::Character& player, ActivePerk& ability)
{
    CharacterActivePerk& holder = Holder(player);
    holder.ApplyActivePerk(ability);
    return holder;
}

} // namespace Testing
