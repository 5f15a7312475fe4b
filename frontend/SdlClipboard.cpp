/*
 * Connects the engine's clipboard interface to SDL's clipboard functions.
 */
#include "frontend/SdlClipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace Frontend {

void SdlClipboard::SetText(std::string_view text)
{
    // SDL needs a terminated string, which a view need not be.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Engine::Log::Warning(std::string("Copying to the clipboard failed: ") + SDL_GetError());
    }
}

std::string SdlClipboard::GetText() const
{
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated the text, so SDL frees it.
    SDL_free(text);
    return copy;
}

} // namespace Frontend
