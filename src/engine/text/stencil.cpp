/*
 * Composes small pictures in memory: both stamps blend pixel by pixel through one helper that
 * clips to the target, and trimming cuts a bitmap down to its visible part. Rows count from the
 * top.
 */
#include "engine/text/stencil.h"

#include <algorithm>

namespace engine {
namespace {

void PaintOver(Bitmap& target, int x, int y, Color color) {
    // Returning on a clear colour also keeps the joint alpha above zero for the division below.
    if (color.a <= 0 || x < 0 || y < 0 || x >= target.width || y >= target.height) return;
    const Color below = target.At(x, y);
    // Colours are not premultiplied, so the new one weighs by its share of the joint alpha: 0.5
    // over 0.5 gives 0.75 and a weight of 2/3.
    const float alpha = color.a + below.a * (1 - color.a);
    target.Set(x, y, Mix(below, color, color.a / alpha).WithAlpha(alpha));
}

}  // namespace

void Stamp(Bitmap& target, const Coverage& coverage, int penX, int penY, Color color) {
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const float covered = coverage.values[y * coverage.width + x] / 255.f;
            PaintOver(target, penX + coverage.left + x, penY - coverage.top + y,
                      color.WithAlpha(color.a * covered));
        }
    }
}

void Stamp(Bitmap& target, const Sprite& picture, const Rect& area) {
    const Bitmap& source = picture.texture->Pixels();
    for (int y = 0; y < int(area.height); ++y) {
        for (int x = 0; x < int(area.width); ++x) {
            // The half takes the pixel's centre: in an area 4 wide, x = 0 reads 0.125 of the way
            // across the uv box.
            const Vec2 uv = picture.uv.Min() + picture.uv.Size() * (Vec2(x, y) + 0.5f) / area.Size();
            PaintOver(target, int(area.x) + x, int(area.y) + y,
                      source.At(uv.x * source.width, uv.y * source.height));
        }
    }
}

Bitmap Trimmed(const Bitmap& bitmap) {
    // The bounds start inside out, so the first visible pixel sets both, and a last of -1 means
    // that there was none.
    glm::ivec2 first(bitmap.width, bitmap.height);
    glm::ivec2 last(-1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a <= 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return Bitmap(1, 1);

    Bitmap trimmed(last.x - first.x + 1, last.y - first.y + 1);
    for (int y = 0; y < trimmed.height; ++y) {
        std::copy_n(&bitmap.pixels[(first.y + y) * bitmap.width + first.x], trimmed.width,
                    &trimmed.pixels[y * trimmed.width]);
    }
    return trimmed;
}

}  // namespace engine
