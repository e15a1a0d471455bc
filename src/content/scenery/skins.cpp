/*
 * Paints the shop's wall, floor, trim and exterior pictures in code and wraps each in a material.
 * ShopSkin is the way in: it finds the slot for a surface and an id, and only an empty slot sends
 * it on to MakeLook, which picks colours from constant tables and makes the picture. The result
 * stays in one shared library, so later calls for the same skin get the same material.
 */
#include "content/scenery/skins.h"

#include <array>

#include "base/runtime.h"
#include "content/kit/materials.h"
#include "content/kit/pictures.h"
#include "content/palette.h"

namespace content {
namespace {

using namespace palette;
using engine::Bitmap;
using engine::Color;

constexpr int Size = 128;
constexpr Color Brick = Mix(Red, Wood, 0.55f);

struct SkinLibrary {
    // One run of four per surface, in the order of ShopSurface: Trim with id 2 is at 2 * 4 + 2 =
    // 10.
    std::array<SkinLook, 4 * SkinsPerSurface> looks;
};

/// Rows of blocks with joints between them.
struct Masonry {
    Color color;
    Color joint;
    int columns;
    int rows;
    bool staggered = false;
    // Left out, it equals `color`, and the blocks then differ only by wear.
    Color alternate = color;
};

Bitmap PaintMasonry(const Masonry& masonry) {
    constexpr float Joint = 1.2f;
    const float width = static_cast<float>(Size) / masonry.columns,
                height = static_cast<float>(Size) / masonry.rows;
    Painter painter(Size, Size, masonry.joint);
    for (int row = 0; row < masonry.rows; ++row) {
        const bool shifted = masonry.staggered && row % 2;
        // A shifted row starts half a block to the left and needs one block more to reach the
        // right edge. With 4 columns the cells are 32 wide and start at -16, 16, 48, 80 and 112.
        for (int column = 0; column < masonry.columns + shifted; ++column) {
            const Color color = (row + column) % 2 ? masonry.alternate : masonry.color;
            // The modulo gives the first and the last block of a shifted row equal wear: they are
            // the two halves of one block when the picture repeats.
            const int wear = (row * 7 + column % masonry.columns * 3) % 5;
            painter.Fill({(column - 0.5f * shifted) * width + Joint / 2, row * height + Joint / 2,
                          width - Joint, height - Joint},
                         Darker(color, 0.012f * wear));
        }
    }
    return std::move(painter.bitmap);
}

/// A wall from ceiling to floor: plaster over a panelled dado.
Bitmap PaintDado(Color plaster, Color dado) {
    Painter painter(Size / 2, 2 * Size, plaster);
    painter.Fill({0, 170, 64, 86}, dado);
    for (float x : {0.f, 16.f, 32.f, 48.f}) painter.Fill({x, 170, 1, 86}, Darker(dado, 0.12f));
    painter.Fill({0, 0, 64, 7}, dado);
    // Painted after the dado, to cover its top edge at 170.
    painter.Fill({0, 166, 64, 5}, White);
    painter.Fill({0, 246, 64, 10}, White);
    return std::move(painter.bitmap);
}

SkinLook Look(Color swatch, Bitmap picture, Finish finish = Finish::Matte) {
    // The colours are all in the picture, so the material itself stays white.
    engine::MaterialPtr material = NewMaterial(engine::colors::White, finish);
    material->texture = std::make_shared<engine::Texture>(std::move(picture), engine::TextureFilter::Smooth,
                                                          engine::TextureWrap::Repeat);
    return {material, swatch};
}

SkinLook Look(const Masonry& masonry) {
    return Look(masonry.color, PaintMasonry(masonry));
}

// `id` indexes the tables directly and must be 0 to 3.
SkinLook MakeLook(ShopSurface surface, int id) {
    constexpr Color Dados[] = {Lighter(Teal, 0.35f), Lighter(Wood, 0.2f), Lighter(Blue, 0.35f), Brick};
    constexpr Color Plasters[] = {Lighter(Cream, 0.55f), Cream, Lighter(Sky, 0.6f), Lighter(Brick, 0.8f)};
    constexpr Color Trims[] = {Teal, Red, Blue, Mix(Orange, Red, 0.35f)};
    constexpr Masonry Floors[] = {{Mix(Cream, Steel, 0.14f), Mix(Steel, Wood, 0.3f), 2, 2, false,
                                   Mix(Darker(Cream, 0.08f), Wood, 0.12f)},
                                  {White, Steel, 2, 2, false, Slate},
                                  {Lighter(Wood, 0.2f), Darker(Wood), 1, 8, true},
                                  {Lighter(Slate, 0.2f), Ink, 2, 4, true}};
    constexpr Masonry Exteriors[] = {{Lighter(Cream, 0.5f), Mix(Cream, Steel, 0.7f), 1, 2, true},
                                     {Brick, Cream, 4, 12, true},
                                     {Wood, Darker(Wood, 0.4f), 8, 1},
                                     {Slate, Ink, 2, 4, true}};
    switch (surface) {
        case ShopSurface::Wall: return Look(Dados[id], PaintDado(Plasters[id], Dados[id]));
        case ShopSurface::Floor: return Look(Floors[id]);
        // A plain 4 by 4 picture, because a skin must have a texture.
        case ShopSurface::Trim: return Look(Trims[id], Bitmap(4, 4, Trims[id]), Finish::Backlit);
        case ShopSurface::Exterior: break;
    }
    return Look(Exteriors[id]);
}

}  // namespace

const SkinLook& ShopSkin(ShopSurface surface, int id) {
    SkinLook& look = base::Static<SkinLibrary>().looks.at(static_cast<int>(surface) * SkinsPerSurface + id);
    // A null material marks a slot that is still to be painted.
    if (!look.material) look = MakeLook(surface, id);
    return look;
}

}  // namespace content
