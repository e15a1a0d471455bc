#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// Which batches a call paints: all, or of those that a list marks apart, the others or only these.
enum class Lettering {
    Included,
    Left,
    /// Each hidden where the picture whose depth is on `PictureDepthUnit` has something nearer.
    BehindPicture,
};

/// How wide the edge of a glyph is drawn. `Sharp` takes it from how much the glyph's field changes from one
/// pixel to the next, which suits glyphs shown about as large as they were made, on the screen. `Broad`
/// takes it from the texture's scale, however thin the strokes: in the world, lettering shrinks and turns
/// away until a stroke falls between two pixels, whose field then folds and says nothing of its slope.
enum class Glyphs { Sharp, Broad };

/// Paints flat batches in their order. Depth and stencil are left as the caller has set them.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    /// `apart` marks batches for `lettering`, one to a batch. `pictureScale` is that of the picture whose
    /// depth hides batches, to the one drawn.
    void Draw(std::span<const FlatBatch> batches, const Mat4& toClip, Glyphs glyphs = Glyphs::Sharp,
              Lettering lettering = Lettering::Included, std::span<const std::uint8_t> apart = {},
              Vec2 pictureScale = Vec2(1));
    /// For batches in pixels from the bottom left of a picture of that size.
    void Draw(std::span<const FlatBatch> batches, Vec2 size);
    /// Draws an empty batch of each kind, so that their programs, and a software driver's code for them, are
    /// ready before the first picture. Each takes milliseconds to make.
    void Prepare();

private:
    Device& device;
    VertexArray layout;
    Buffer vertexBuffer, indexBuffer;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine::gl
