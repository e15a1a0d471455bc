#pragma once

#include <memory>

#include "engine/image/bitmap.h"
#include "engine/math/shapes.h"

namespace engine {

enum class TextureFilter { Smooth, Point };
enum class TextureWrap { Clamp, Repeat };

/// A bitmap that can be drawn. It needs no GPU: the renderer uploads it when it is first drawn and after each
/// change. Texture coordinates start at the top left.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureFilter filter = TextureFilter::Smooth,
                     TextureWrap wrap = TextureWrap::Clamp)
        : bitmap(std::move(bitmap)), filter(filter), wrap(wrap) {}

    const Bitmap& Pixels() const { return bitmap; }
    /// Marks the texture as changed.
    Bitmap& EditPixels() {
        ++revision;
        return bitmap;
    }
    int Width() const { return Pixels().width; }
    int Height() const { return Pixels().height; }
    TextureFilter Filter() const { return filter; }
    TextureWrap Wrap() const { return wrap; }
    /// Rises with each change.
    unsigned Revision() const { return revision; }

private:
    Bitmap bitmap;
    TextureFilter filter;
    TextureWrap wrap;
    unsigned revision = 0;
};

/// A part of a texture.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect uv{0, 0, 1, 1};

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
