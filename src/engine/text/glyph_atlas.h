#pragma once

#include "engine/text/typeface.h"

namespace engine {

/// The glyph's distance field, which is added to a shared texture at the first call.
const GlyphImage& ImageOf(Glyph& glyph);

/// Up to this size, text that stands upright on the screen is printed pixel for pixel; larger, its distance
/// field is sharp enough and costs far less room.
constexpr float LargestPrintedSize = 96;  ///< Pixels per em.

/// The glyph's coverage at `pixelsPerEm` or within a step of it, fitted to the pixel grid, for drawing pixel
/// for pixel with the pen on a pixel's corner. The box is in whole pixels from the pen, y up; the sprite is
/// empty when the glyph has no ink. It lasts until the next call.
const GlyphImage& PrintOf(Glyph& glyph, float pixelsPerEm);

}  // namespace engine
