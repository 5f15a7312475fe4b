#include "app/FrameRateSetting.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace App {

int FrameRateSetting::Poll()
{
    if (countdown-- <= 0) {
        countdown = FramesBetweenReads - 1;
        rate = Read();
    }
    return rate;
}

int FrameRateSetting::Read()
{
    // A value of the wrong kind is reported by the store on each read: stop reading it.
    if (unreadable || !Engine::Services::Store().HasKey(Key)) {
        return DefaultRate;
    }
    const int stored = Engine::Services::Store().GetInt(Key, -1);
    if (stored == 30 || stored == 60) {
        return stored;
    }
    unreadable = true;
    Engine::Log::Warning("Stored frame rate is not 30 or 60: running at 60");
    return DefaultRate;
}

} // namespace App
