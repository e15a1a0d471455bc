#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "base/runtime.h"

namespace engine {
namespace {

constexpr int PageSize = 1024;
constexpr float TexelsPerEm = 56;
/// Texels from the edge to where the field runs out.
constexpr int Spread = 5;
/// The outline is rasterised this much finer than the field.
constexpr int Oversampling = 3;
constexpr int Reach = Spread * Oversampling;

/// The signed distance to an outline in samples, positive inside, with a margin of `Reach` around it.
class DistanceField {
public:
    explicit DistanceField(const Coverage& coverage)
        : width(Padded(coverage.width)), height(Padded(coverage.height)), ink(width * height) {
        for (int y = 0; y < coverage.height; ++y) {
            std::copy_n(coverage.values.data() + y * coverage.width, coverage.width,
                        ink.data() + (y + Reach) * width + Reach);
        }
        nearest.assign(width * height / (Oversampling * Oversampling), Reach);
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                if (IsOnEdge(x, y)) SpreadFrom(x, y);
            }
        }
    }

    int Columns() const { return width / Oversampling; }
    int Rows() const { return height / Oversampling; }

    float At(int column, int row) const {
        const float distance = nearest[row * Columns() + column];
        return IsInside(Middle(column), Middle(row)) ? distance : -distance;
    }

private:
    static int Padded(int length) {
        return (length + 2 * Reach + Oversampling - 1) / Oversampling * Oversampling;
    }
    static int Middle(int texel) { return texel * Oversampling + Oversampling / 2; }

    float Ink(int x, int y) const { return ink[y * width + x] / 255.f; }
    bool IsInside(int x, int y) const { return ink[y * width + x] >= 128; }

    bool IsOnEdge(int x, int y) const {
        const bool inside = IsInside(x, y);
        return IsInside(x - 1, y) != inside || IsInside(x + 1, y) != inside || IsInside(x, y - 1) != inside ||
               IsInside(x, y + 1) != inside;
    }

    /// Offers the point of the outline within this sample to every texel in reach.
    void SpreadFrom(int x, int y) {
        const Vec2 inward = Normalized(Vec2(Ink(x + 1, y) - Ink(x - 1, y), Ink(x, y + 1) - Ink(x, y - 1)));
        const Vec2 edge = Vec2(x, y) + inward * (0.5f - Ink(x, y));
        const int lastRow = std::min(y / Oversampling + Spread, Rows() - 1);
        const int lastColumn = std::min(x / Oversampling + Spread, Columns() - 1);
        for (int row = std::max(y / Oversampling - Spread, 0); row <= lastRow; ++row) {
            for (int column = std::max(x / Oversampling - Spread, 0); column <= lastColumn; ++column) {
                float& distance = nearest[row * Columns() + column];
                distance = std::min(distance, glm::distance(edge, Vec2(Middle(column), Middle(row))));
            }
        }
    }

    int width;
    int height;
    std::vector<std::uint8_t> ink;
    std::vector<float> nearest;
};

/// Packs the fields row by row, and starts another texture when one is full.
class Atlas {
public:
    GlyphImage Add(const Coverage& coverage) {
        const DistanceField field(coverage);
        const int width = field.Columns();
        const int height = field.Rows();
        MakeRoom(width, height);

        Bitmap& pixels = page->EditPixels();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.Set(left + x, top + y, colors::White.WithAlpha(0.5f + field.At(x, y) / (2 * Reach)));
            }
        }

        constexpr float Texel = 1.f / PageSize;
        const Vec2 topLeft = Vec2(coverage.left - Reach, coverage.top + Reach) / (TexelsPerEm * Oversampling);
        const Vec2 size = Vec2(width, height) / TexelsPerEm;
        const GlyphImage image{{page, {left * Texel, top * Texel, width * Texel, height * Texel}},
                               {topLeft.x, topLeft.y - size.y, size.x, size.y}};
        left += width;
        rowHeight = std::max(rowHeight, height);
        return image;
    }

private:
    void MakeRoom(int width, int height) {
        if (left + width > PageSize) {
            top += rowHeight;
            left = rowHeight = 0;
        }
        if (!page || top + height > PageSize) {
            page = std::make_shared<Texture>(Bitmap(PageSize, PageSize, colors::White.WithAlpha(0)));
            top = left = rowHeight = 0;
        }
    }

    std::shared_ptr<Texture> page;
    int left = 0;
    int top = 0;
    int rowHeight = 0;
};

}  // namespace

const GlyphImage& ImageOf(Glyph& glyph) {
    if (!glyph.image) {
        glyph.image = base::Static<Atlas>().Add(glyph.face->Rasterize(glyph, TexelsPerEm * Oversampling));
    }
    return *glyph.image;
}

}  // namespace engine
