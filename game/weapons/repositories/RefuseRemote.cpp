/*
 * Checks a freshly refreshed float against a lower bound and, if it fails, logs the refusal and
 * restores the caller's saved value through the reference.
 */
#include "game/weapons/repositories/RefuseRemote.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cmath>

namespace Development::Weapons::Repositories {

namespace {

void Refuse(float& value, float previous, std::string_view key, std::string_view what, std::string_view rule)
{
    // The warning comes before the assignment because it prints the refused value.
    Engine::Log::Warning(Engine::Format("Remote config key \"{}\" holds the {} {}, which must be {}; keeping {}", key,
                                        what, value, rule, previous));
    value = previous;
}

} // namespace

void KeepAbove(float& value, float previous, std::string_view key, std::string_view what)
{
    // NaN fails the comparison and infinity passes it, so the finite check is needed too. 0 is
    // refused here but accepted by KeepNotBelowZero.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Refuse(value, previous, key, what, "above 0");
    }
}

void KeepNotBelowZero(float& value, float previous, std::string_view key, std::string_view what)
{
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Refuse(value, previous, key, what, "0 or more");
    }
}

} // namespace Development::Weapons::Repositories
