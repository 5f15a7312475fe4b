/*
 * Opens an SDL window with an OpenGL ES 3 context and takes both down again. Open works in stages:
 * the video subsystem, a check for a visible display, the GL attributes, the window, then the
 * context. A failure at any stage fills `error`, gives back what was made so far and returns null,
 * so a Window object exists only when both of its handles do. The size is asked from SDL each time
 * rather than stored.
 */
#include "frontend/Window.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace Frontend {

namespace {

// SDL reads these attributes when it creates a window and a context, so this has to run after the
// video subsystem starts and before SDL_CreateWindow.
void RequestEs3Context()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

Uint32 WindowFlags(const WindowOptions& options)
{
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.Resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

// SDL falls back to its invisible drivers when no display answers; a window
// nobody sees is no window, unless someone asked for that driver by name.
bool HasVisibleDisplay()
{
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset. A named driver passes even when it is "offscreen" or
    // "dummy", because this returns before the names are compared.
    if (chosen != nullptr && *chosen != '\0') {
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

std::string NoDisplayMessage(const char* reason)
{
    return Engine::Format("Cannot open a window: no display is available ({}). Run with --headless, or from a "
                          "desktop session or under xvfb-run.",
                          reason);
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error)
{
    // Mouse and touch stay apart: the input translator makes the mouse a touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = NoDisplayMessage(SDL_GetError());
        return nullptr;
    }
    if (!HasVisibleDisplay()) {
        error = NoDisplayMessage("DISPLAY is not set");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    RequestEs3Context();
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Width, options.Height, WindowFlags(options));
    if (window == nullptr) {
        error = Engine::Format("Cannot open a {}x{} window: {}", options.Width, options.Height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        // The message is built before the cleanup, since later SDL calls may replace the error
        // text.
        error = Engine::Format("Cannot create an OpenGL ES 3 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval applies to the current context, so the context is made current first. A
    // refusal is only logged, as the window still works without it.
    SDL_GL_MakeCurrent(window, context);
    if (SDL_GL_SetSwapInterval(0) != 0) {
        Engine::Log::Info(Engine::Format("Vertical sync stays as the driver has it: {}", SDL_GetError()));
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window()
{
    // Reverse order of creation: the context goes before the window it was made for.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Present()
{
    SDL_GL_SwapWindow(window);
}

int Window::Width() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int Window::Height() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

} // namespace Frontend
