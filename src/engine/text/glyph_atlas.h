#pragma once

#include "engine/text/typeface.h"

namespace engine {

/// The glyph's distance field, which is added to a shared texture at the first call.
const GlyphImage& ImageOf(Glyph& glyph);

}  // namespace engine
