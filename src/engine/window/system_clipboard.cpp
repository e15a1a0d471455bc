/*
 * Passes text between SDL's clipboard calls and `std::string`.
 */
#include "engine/window/system_clipboard.h"

#include <SDL.h>

#include "base/log.h"

namespace engine {

std::string SystemClipboard::Text() const {
    char* held = SDL_GetClipboardText();
    // Copied before the buffer goes back to SDL; null reads as empty text.
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

void SystemClipboard::SetText(const std::string& text) {
    // SDL takes a C string, so text ends at its first zero byte.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        base::LogWarning("Could not put text on the clipboard: {0}", SDL_GetError());
}

}  // namespace engine
