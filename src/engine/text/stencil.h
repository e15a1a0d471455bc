#pragma once

#include "engine/text/typeface.h"

namespace engine {

/// Paints over what is there, with the pen at that pixel. Whatever falls outside is dropped.
void Stamp(Bitmap& target, const Coverage& coverage, int penX, int penY, Color color);
/// Scales the picture into `area`, in pixels from the top left.
void Stamp(Bitmap& target, const Sprite& picture, const Rect& area);
/// Without the transparent rows and columns around the rest; one pixel when nothing is left.
Bitmap Trimmed(const Bitmap& bitmap);

}  // namespace engine
