/*
 * Switches menu windows so that opening one closes the one opened before it, which current
 * remembers. Window::SetActive hands its request to the manager; on creation the manager gathers
 * the windows that name it and opens the start window.
 */
#include "game/ui/WindowManager.h"

#include "engine/core/Runtime.h"

namespace Development::Ui {

void Window::SetActive(bool state)
{
    if (WindowManager* manager = Manager.Get()) {
        manager->SetWindowState(*this, state);
    } else {
        // A window without a manager switches only itself and closes no other.
        GetSceneObject()->SetActive(state);
    }
}

void WindowManager::OnCreated()
{
    for (Window* window : Engine::Runtime::Current().FindObjectsOfType<Window>(true)) {
        if (window->Manager.Get() == this) {
            windows.emplace_back(window);
        }
    }
    OpenStartWindow();
}

void WindowManager::OpenWindow(Window& window)
{
    // Opening the current window again must not switch it off first.
    if (Window* open = current.Get(); open != nullptr && open != &window) {
        CloseWindow(*open);
    }
    current = &window;
    window.GetSceneObject()->SetActive(true);
}

void WindowManager::CloseWindow(Window& window)
{
    // current is left as it is, so GetCurrentWindow gives the last window opened, even after it is
    // closed.
    window.GetSceneObject()->SetActive(false);
}

void WindowManager::OpenStartWindow()
{
    if (Window* start = StartWindow.Get()) {
        OpenWindow(*start);
    }
}

void WindowManager::SetWindowState(Window& window, bool state)
{
    if (state) {
        OpenWindow(window);
    } else {
        CloseWindow(window);
    }
}

void WindowManager::SetWindowsState(bool state)
{
    for (const Engine::Ref<Window>& window : windows) {
        if (window) {
            // Goes past OpenWindow: no other window is closed and current does not change.
            window->GetSceneObject()->SetActive(state);
        }
    }
}

} // namespace Development::Ui
