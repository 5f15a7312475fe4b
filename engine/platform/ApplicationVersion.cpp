/*
 * Returns the version text that the build supplies in THICKET_VERSION.
 */
#include "engine/platform/ApplicationVersion.h"

namespace Engine {

std::string_view ApplicationVersion()
{
    return THICKET_VERSION;
}

} // namespace Engine
