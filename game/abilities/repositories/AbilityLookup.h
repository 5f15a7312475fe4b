#pragma once

#include "game/shell/Vocabulary.h"

namespace Development::Abilities::Repositories {

// The failure of an ability repository asked for an ability it does not hold:
// std::invalid_argument "No <what> for <ability> ability!".
[[noreturn]] void ThrowNoValue(const char* what, AbilityName ability);

} // namespace Development::Abilities::Repositories
