#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A stretch of text in one colour, or one sprite tag.
struct TextRun {
    std::string_view text;  ///< A part of the parsed text.
    std::optional<Color> color;
    std::optional<int> sprite;
};

/// Colour tags nest, and one left open lasts to the end.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace engine
