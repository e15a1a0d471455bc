#pragma once

#include <string_view>

#include "engine/text/text.h"

// Falls back to a default font for text that another font cannot show.
namespace Quorvel::FontUtility {

engine::Font DefaultFont();
void SetDefaultFont(engine::Font font);

/// Also true for the controls and the two signs that layout deals with itself.
bool FontHasCharacter(engine::Font font, char32_t character);
/// `font`, or after a warning the default font when it lacks a character of `text`.
engine::Font ValidateText(engine::Font font, std::string_view text);

}  // namespace Quorvel::FontUtility
