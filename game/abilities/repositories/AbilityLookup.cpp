/*
 * Builds and throws the error that the ability repositories share.
 */
#include "game/abilities/repositories/AbilityLookup.h"

#include "engine/core/Format.h"

#include <stdexcept>
#include <string>

namespace Development::Abilities::Repositories {

void ThrowNoValue(const char* what, AbilityName ability)
{
    const std::string_view name = Engine::EnumToString(ability);
    // A value without a name is shown as its number, for example "No cooldown for 7 ability!".
    const std::string shown = name.empty() ? std::to_string(static_cast<int>(ability)) : std::string(name);
    throw std::invalid_argument(Engine::Format("No {} for {} ability!", what, shown));
}

} // namespace Development::Abilities::Repositories
