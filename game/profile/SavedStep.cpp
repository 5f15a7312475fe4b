#include "game/profile/SavedStep.h"

#include "engine/core/Log.h"
#include "engine/platform/Services.h"

#include <exception>
#include <string>

namespace Development::Profile {

SavedStep::SavedStep() : exceptionsAtStart(std::uncaught_exceptions())
{
    ++depth;
}

SavedStep::~SavedStep()
{
    if (--depth > 0) {
        return;
    }
    Engine::Services::Store().Save();
    if (std::uncaught_exceptions() > exceptionsAtStart) {
        Engine::Log::Error("A change of the profile stopped halfway; what it wrote is kept, unannounced");
        announcements.clear();
        return;
    }
    Finish();
}

void SavedStep::Finish()
{
    // An announcement may open a step of its own; it saves and announces by itself.
    std::vector<std::function<void()>> due = std::move(announcements);
    announcements.clear();
    for (std::function<void()>& announce : due) {
        // The change is saved: a failing listener must not stop the others, nor leave the destructor.
        try {
            announce();
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string("A listener failed after a saved change: ") + error.what());
        }
    }
}

void SavedStep::Save()
{
    if (!IsOpen()) {
        Engine::Services::Store().Save();
    }
}

} // namespace Development::Profile
