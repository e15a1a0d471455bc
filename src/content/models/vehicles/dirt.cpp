/*
 * Paints one square tile of mud splashes from a fixed seed and shares it as a repeating texture.
 * PaintDirt scatters patches over a grid, Splash breaks each patch into blots, and Blot repeats
 * those across the tile's borders so that neighbouring copies join without a seam. CarDirt hands
 * out the texture from one shared holder.
 */
#include <cmath>

#include "base/random.h"
#include "base/runtime.h"
#include "content/kit/pictures.h"
#include "content/models/vehicles/vehicles.h"

namespace content {
namespace {

constexpr int TileSize = 256;
constexpr Color Dust = Color::Rgb(0xD9C9B0);
constexpr Color Mud = Color::Rgb(0x6E4E2E);

/// Also paints what wraps round the tile's edges.
void Blot(Painter& painter, Vec2 center, float radius, Color color) {
    // The furthest blots land about 70 pixels from their patch's centre, so copies one tile away
    // in each direction are enough.
    for (float x : {-TileSize, 0, TileSize}) {
        for (float y : {-TileSize, 0, TileSize}) painter.Disc(center + Vec2(x, y), radius, color);
    }
}

/// A patch of large blots with finer ones thrown further.
void Splash(Painter& painter, base::RandomGenerator& random, Vec2 center, float size, Color color) {
    constexpr int Blots = 22;
    for (int i = 0; i < Blots; ++i) {
        const float reach = static_cast<float>(i) / Blots;
        const Vec2 direction{random.Range(-1.4f, 1.4f), random.Range(-1.f, 1.f)};
        // The square root makes blots shrink fastest near the middle: 0.7 of the size at reach 0,
        // but 0.38 at reach 0.25.
        Blot(painter, center + direction * size * (0.3f + 1.5f * reach),
             size * glm::mix(0.7f, 0.06f, std::sqrt(reach)), color);
    }
}

engine::Bitmap PaintDirt() {
    constexpr int Cells = 4;
    base::RandomGenerator random(7);
    Painter painter(TileSize, TileSize, Dust);
    for (const auto& [size, color] :
         {std::pair(24.f, Mud.WithAlpha(0.12f)), std::pair(15.f, Mud.WithAlpha(0.85f))}) {
        // One patch per 64-pixel cell, shifted at random inside it, covers the tile evenly without
        // showing the grid.
        for (int cell = 0; cell < Cells * Cells; ++cell) {
            const Vec2 place = Vec2(cell % Cells, cell / Cells) + Vec2{random.Value(), random.Value()};
            Splash(painter, random, place * (TileSize / static_cast<float>(Cells)),
                   size * random.Range(0.6f, 1.2f), color);
        }
    }
    return std::move(painter.bitmap);
}

struct DirtTexture {
    std::shared_ptr<const engine::Texture> texture = std::make_shared<const engine::Texture>(
        PaintDirt(), engine::TextureFilter::Smooth, engine::TextureWrap::Repeat);
};

}  // namespace

const std::shared_ptr<const engine::Texture>& CarDirt() {
    return base::Static<DirtTexture>().texture;
}

}  // namespace content
