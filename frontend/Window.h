#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Frontend {

struct WindowOptions {
    std::string Title = "Thicket";
    int Width = 1280; // a phone held sideways
    int Height = 720;
    bool Resizable = true;
    bool Hidden = false; // for tests and screenshots
};

// The SDL window with its OpenGL ES 3 context, current on the calling thread.
// Vertical sync is off: FramePacer holds the frame rate the game asks for.
class Window {
public:
    // Null, with a message in `error`, when there is no display or no OpenGL
    // ES 3 context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Present();
    // Drawable size in pixels.
    int Width() const;
    int Height() const;
    SDL_Window* Handle() const { return window; }

private:
    Window(SDL_Window* sdlWindow, void* glContext) : window(sdlWindow), context(glContext) {}

    SDL_Window* window;
    void* context;
};

} // namespace Frontend
