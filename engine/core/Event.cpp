#include "engine/core/Event.h"

#include "engine/core/Log.h"

namespace Engine::Detail {

void ReportDeadListener()
{
    // A listener must remove itself before its owner goes; skipping keeps a
    // missed removal from calling freed memory, and the log makes it visible.
    Log::Error("An event skipped a listener whose object no longer exists");
}

} // namespace Engine::Detail
