#pragma once

#include "app/AppOptions.h"

#include <atomic>
#include <memory>
#include <string>

namespace Engine {
class Runtime;
}

namespace App {

class InputScriptFile;

// The game in a window: each frame the devices' input goes to Input, the
// runtime runs its frame and draws it through its draw hook (the scene's
// renderers, then the canvases' widgets), the picture is shown, sounds are
// updated and the frame rate is held (the stored setting, else 60). With
// --frames the frames are a fixed 1/60 s and nothing waits, so a run is the
// same every time; --screenshot saves the picture of the last frame (the
// window is hidden then, and only that frame is drawn).
class WindowLoop {
public:
    // Null, with the reason in `error`, when no window opens (no display).
    static std::unique_ptr<WindowLoop> Open(const AppOptions& options, std::string& error);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window closes, `stop` is set or the frame count is
    // reached; returns the process exit code.
    int Run(Engine::Runtime& runtime, const std::atomic<bool>& stop);
    // Input from the script instead of the devices (closing the window still ends the run).
    void UseScript(InputScriptFile* script);

private:
    struct Parts;
    explicit WindowLoop(std::unique_ptr<Parts> parts);

    void Draw(Engine::Runtime& runtime);
    bool SaveScreenshot();
    float NextDelta();

    std::unique_ptr<Parts> parts;
};

} // namespace App
