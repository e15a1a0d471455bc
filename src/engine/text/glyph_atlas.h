#pragma once

#include "engine/text/typeface.h"

namespace engine {

/// The glyph's distance field, which is added to a shared texture at the first call.
const GlyphImage& ImageOf(Glyph& glyph);

/// Up to this size, text that stands upright on the screen is printed pixel for pixel; larger, its distance
/// field is sharp enough and costs far less room.
constexpr float LargestPrintedSize = 96;  ///< Pixels per em.

/// A pen on the screen lies on a pixel's bottom edge, and this many places across each pixel.
constexpr int PenPlacesPerPixel = 3;

/// The glyph's coverage at `pixelsPerEm` or within a step of it, its heights fitted to the pixel grid, with
/// the pen `place` out of `PenPlacesPerPixel` right of a pixel's corner. The box is in whole pixels from that
/// corner, y up; the sprite is empty when the glyph has no ink. It lasts until the next call.
const GlyphImage& PrintOf(Glyph& glyph, float pixelsPerEm, int place);

}  // namespace engine
