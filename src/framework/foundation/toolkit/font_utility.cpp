/*
 * Checks whether a font can show a text and picks the shared default font when it cannot.
 * ValidateText stops at the first character that FontHasCharacter refuses, so one text gives at
 * most one warning. The default font is returned without being checked itself.
 */
#include "framework/foundation/toolkit/font_utility.h"

#include "base/runtime.h"
#include "base/utf8.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::FontUtility {
namespace {

struct State {
    engine::Font defaultFont = engine::Font::Regular;
};

}  // namespace

engine::Font DefaultFont() {
    return base::Static<State>().defaultFont;
}

void SetDefaultFont(engine::Font font) {
    base::Static<State>().defaultFont = font;
}

bool FontHasCharacter(engine::Font font, char32_t character) {
    constexpr std::u32string_view AlwaysPresent = U"\t\n\r\x7F\u00A0\u2019";
    return AlwaysPresent.find(character) != std::u32string_view::npos || engine::HasGlyph(character, font);
}

engine::Font ValidateText(engine::Font font, std::string_view text) {
    constexpr char32_t LastChecked = 0xFFFF;
    for (std::string_view rest = text; !rest.empty();) {
        // Taken before TakeCodePoint shortens `rest`, so the warning can show the character
        // itself.
        const std::string_view character = base::FirstCodePoints(rest, 1);
        const char32_t code = base::TakeCodePoint(rest);
        // Code points above 0xFFFF pass unchecked: U+1F600 never causes a fallback.
        if (code > LastChecked || FontHasCharacter(font, code)) continue;
        Log::WarningFormat("Unsupported character {0} ({1}) in text \"{2}\"", character, unsigned{code},
                           text);
        return DefaultFont();
    }
    return font;
}

}  // namespace Quorvel::FontUtility
