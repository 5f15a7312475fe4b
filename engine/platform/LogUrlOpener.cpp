/*
 * Writes each address to the log at info level and opens nothing.
 */
#include "engine/platform/LogUrlOpener.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Engine {

void LogUrlOpener::Open(std::string_view address)
{
    Log::Info(Format("Opening address {}", address));
}

} // namespace Engine
