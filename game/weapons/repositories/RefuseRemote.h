#pragma once

#include <string_view>

namespace Development::Weapons::Repositories {

// A remote value that would break the game (a tick every frame, a blast
// reaching backwards) is refused with a warning naming its key: `value` goes
// back to `previous`, the value in force before the refresh.
void KeepAbove(float& value, float previous, std::string_view key, std::string_view what);
void KeepNotBelowZero(float& value, float previous, std::string_view key, std::string_view what);

} // namespace Development::Weapons::Repositories
