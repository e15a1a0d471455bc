#pragma once

#include "engine/text/text.h"

namespace engine {

/// Turns text into glyphs and pictures. A character that the font lacks is taken from the emoji font.
std::vector<TextPiece> ShapeText(std::string_view text, const TextStyle& style);

}  // namespace engine
