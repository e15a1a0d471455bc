/*
 * Paints bitmaps pixel by pixel and packs them into shared textures. Painter's shapes and pictures
 * end in Cover, which asks for a colour at a pixel's centre and blends it in; averaging and
 * blending use colours multiplied by their opacity, while bitmaps hold plain ones. Atlas places
 * finished bitmaps in rows on a page, and SharedPicture remembers the sprite by name, so Lettering
 * and Pictogram render a text or symbol only on its first use.
 */
#include "content/kit/pictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/runtime.h"

namespace content {

using engine::Bitmap;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec4;

namespace {

/// Pixels around each picture of an atlas, which repeat its edge so that neighbours do not bleed in.
constexpr int Gutter = 4;
// The side, in pixels, of the white patch at the top left of a page.
constexpr int WhiteCorner = 16;
constexpr float LetteringSize = 56;

struct PictureLibrary {
    Atlas atlas;
    std::map<std::string, engine::Sprite> sprites;
};

// In this form a fully transparent pixel is all zeros, so its hidden colour cannot tint a mean.
Vec4 Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

Color Straight(Vec4 color) {
    return color.a > 0 ? Color(color.r / color.a, color.g / color.a, color.b / color.a, color.a) : Color();
}

/// A picture's colours multiplied by their opacity, each worked out once however often it is averaged.
class PremultipliedPicture {
public:
    explicit PremultipliedPicture(const Bitmap& picture)
        : width(picture.width), height(picture.height), pixels(picture.pixels.size()) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) pixels[y * width + x] = Premultiplied(picture.At(x, y));
        }
    }

    /// The mean colour of a square of the picture; what lies outside counts as transparent.
    Color Average(Vec2 center, float size) const {
        const Vec2 from = center - size / 2, to = center + size / 2;
        Vec4 sum;
        for (int y = std::max(0, static_cast<int>(from.y)); y < height && y < to.y; ++y) {
            for (int x = std::max(0, static_cast<int>(from.x)); x < width && x < to.x; ++x) {
                const Vec2 overlap = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
                sum += pixels[y * width + x] * overlap.x * overlap.y;
            }
        }
        // Pixels were weighed by how much of them the square covers. Dividing by the whole square,
        // not just by the part inside the picture, is what makes the outside count as transparent.
        return Straight(sum / (size * size));
    }

private:
    int width, height;
    std::vector<Vec4> pixels;
};

}  // namespace

// Only pixels inside the bitmap are visited, so shapes may stick out of it. A half-transparent red
// over an empty pixel stays pure red at half opacity, since the empty pixel adds nothing to the
// premultiplied sum.
template <class Source>
void Painter::Cover(const Rect& rect, Source source) {
    for (int y = std::max(0, static_cast<int>(rect.y)); y < bitmap.height && y < rect.Max().y; ++y) {
        for (int x = std::max(0, static_cast<int>(rect.x)); x < bitmap.width && x < rect.Max().x; ++x) {
            const Color color = source(Vec2(x, y) + 0.5f);
            if (color.a >= 1) {
                bitmap.Set(x, y, color);
            } else if (color.a > 0) {
                bitmap.Set(x, y,
                           Straight(Premultiplied(color) + Premultiplied(bitmap.At(x, y)) * (1 - color.a)));
            }
        }
    }
}

// Opacity follows the distance from the pixel's centre to the rounded edge, which smooths the rim
// over one pixel. With no corner radius and a right edge at x = 9.7, the pixel centred on 9.5 lies
// 0.2 inside and gets 0.5 + 0.2 = 0.7 of the colour.
void Painter::Fill(const Rect& rect, Color color, float cornerRadius) {
    const Vec2 center = rect.Center(), core = rect.Size() / 2.f - cornerRadius;
    Cover(rect, [&](Vec2 point) {
        const Vec2 beyond = glm::abs(point - center) - core;
        const float distance =
            beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
        return color.WithAlpha(color.a * engine::Clamp01(0.5f + cornerRadius - distance));
    });
}

void Painter::Disc(Vec2 center, float radius, Color color) {
    Fill({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, color, radius);
}

// `step` is the number of source pixels to one painted pixel, and the larger ratio wins so that
// the whole picture fits. A 200 by 100 picture in a 50 by 50 box has step 4 and covers 50 by 25;
// the rest of the box samples outside it and stays untouched. When enlarging, the sampled square
// never shrinks below one source pixel, which keeps the result smooth.
void Painter::Draw(const Rect& box, const Bitmap& picture, Color tint) {
    const Vec2 size(picture.width, picture.height);
    const float step = std::max(size.x / box.width, size.y / box.height);
    const PremultipliedPicture source(picture);
    Cover(box, [&](Vec2 point) {
        return source.Average((point - box.Center()) * step + size / 2.f, std::max(step, 1.f)) * tint;
    });
}

void Painter::Text(const Rect& box, std::string_view text, Color color, engine::Font font) {
    Draw(box, engine::RenderText(text, {.font = font, .size = box.height, .wrap = false}), color);
}

void Painter::Emoji(const Rect& box, char32_t codePoint) {
    if (const auto picture = engine::RenderEmoji(codePoint)) Draw(box, *picture);
}

engine::Sprite Atlas::Add(const Bitmap& picture) {
    const int width = picture.width + 2 * Gutter, height = picture.height + 2 * Gutter;
    // A page's first row begins after the white corner, hence its width in this test: whatever
    // passes is sure to fit on a fresh page.
    if (std::max(width + WhiteCorner, height) > pageSize) return {std::make_shared<engine::Texture>(picture)};
    // The row has to be settled before the page, because starting a row moves `rowTop`, which the
    // page test reads. A first picture of 100 by 50 takes 108 by 58 with its gutters: it begins at
    // x = 16, its own pixels at (20, 4), and the next one goes to x = 124.
    if (rowEnd + width > pageSize) {
        rowTop += rowHeight;
        rowEnd = rowHeight = 0;
    }
    if (!page || rowTop + height > pageSize) StartPage();

    Bitmap& pixels = page->EditPixels();
    // Clamping to the picture's edge fills the gutters. An empty picture has no edge to repeat and
    // is skipped.
    for (int y = 0; y < height && !picture.pixels.empty(); ++y) {
        const int row = std::clamp(y - Gutter, 0, picture.height - 1) * picture.width;
        for (int x = 0; x < width; ++x) {
            pixels.pixels[(rowTop + y) * pageSize + rowEnd + x] =
                picture.pixels[row + std::clamp(x - Gutter, 0, picture.width - 1)];
        }
    }
    const Vec4 uv =
        Vec4(rowEnd + Gutter, rowTop + Gutter, picture.width, picture.height) / static_cast<float>(pageSize);
    rowEnd += width;
    rowHeight = std::max(rowHeight, height);
    return {page, {uv.x, uv.y, uv.z, uv.w}};
}

// The first row starts out as high as the white corner, so the next row clears it even if the
// pictures beside it are lower. Sprites hold their texture, so earlier pages live on after `page`
// is replaced.
void Atlas::StartPage() {
    Painter painter(pageSize, pageSize, engine::colors::White.WithAlpha(0));
    painter.Fill({0, 0, WhiteCorner, WhiteCorner}, engine::colors::White);
    page = std::make_shared<engine::Texture>(std::move(painter.bitmap));
    rowTop = 0;
    rowEnd = rowHeight = WhiteCorner;
}

// The name alone identifies the picture; the prefixes that Lettering and Pictogram add keep their
// names apart.
const engine::Sprite& SharedPicture(const std::string& name, const std::function<Bitmap()>& paint) {
    auto& library = base::Static<PictureLibrary>();
    engine::Sprite& sprite = library.sprites[name];
    if (!sprite) sprite = library.atlas.Add(paint());
    return sprite;
}

const engine::Sprite& Lettering(std::string_view text) {
    return SharedPicture("text " + std::string(text), [text] {
        Bitmap letters =
            engine::RenderText(text, {.font = engine::Font::ExtraBold, .size = LetteringSize, .wrap = false});
        // White between the letters too, or smoothing would give them a dark fringe.
        for (std::uint32_t& pixel : letters.pixels) pixel |= engine::colors::White.WithAlpha(0).Packed();
        return letters;
    });
}

// A symbol that cannot be rendered is stored as a single pixel, so it is not tried again and still
// has a height for Shaper to divide by.
const engine::Sprite& Pictogram(char32_t codePoint) {
    return SharedPicture("emoji " + std::to_string(codePoint),
                         [codePoint] { return engine::RenderEmoji(codePoint).value_or(Bitmap(1, 1)); });
}

}  // namespace content
