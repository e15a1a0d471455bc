#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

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

/// Packs pictures row by row, and starts another texture when one is full.
class Shelves {
public:
    explicit Shelves(TextureFilter filter) : filter(filter) {}

    struct Place {
        std::shared_ptr<Texture> page;
        int left;
        int top;
    };

    /// Room for `width` by `height` texels, with `Gap` clear texels right of it and below.
    Place Reserve(int width, int height) {
        if (left + width + Gap > PageSize) {
            top += rowHeight;
            left = rowHeight = 0;
        }
        if (!page || top + height + Gap > PageSize) {
            page = std::make_shared<Texture>(Bitmap(PageSize, PageSize, colors::White.WithAlpha(0)), filter);
            top = left = rowHeight = 0;
            ++pages;
        }
        const Place place{page, left, top};
        left += width + Gap;
        rowHeight = std::max(rowHeight, height + Gap);
        return place;
    }

    /// Those started so far.
    int Pages() const { return pages; }

    static Rect UvOf(const Place& place, int width, int height) {
        constexpr float Texel = 1.f / PageSize;
        return {place.left * Texel, place.top * Texel, width * Texel, height * Texel};
    }

private:
    /// Keeps neighbours out of a picture's filtering.
    static constexpr int Gap = 1;

    TextureFilter filter;
    std::shared_ptr<Texture> page;
    int left = 0;
    int top = 0;
    int rowHeight = 0;
    int pages = 0;
};

/// The distance fields of glyphs, each made once at a size that any other is drawn from.
class FieldAtlas {
public:
    GlyphImage Add(const Coverage& coverage) {
        const DistanceField field(coverage);
        const int width = field.Columns();
        const int height = field.Rows();
        const Shelves::Place place = shelves.Reserve(width, height);

        Bitmap& pixels = place.page->EditPixels();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.Set(place.left + x, place.top + y,
                           colors::White.WithAlpha(0.5f + field.At(x, y) / (2 * Reach)));
            }
        }

        const Vec2 topLeft = Vec2(coverage.left - Reach, coverage.top + Reach) / (TexelsPerEm * Oversampling);
        const Vec2 size = Vec2(width, height) / TexelsPerEm;
        return {{place.page, Shelves::UvOf(place, width, height)},
                {topLeft.x, topLeft.y - size.y, size.x, size.y}};
    }

private:
    Shelves shelves{TextureFilter::Smooth};
};

/// Glyphs at the sizes that they are shown at, by glyph and size. Sizes come in steps, so that text that
/// grows or shrinks on the screen reuses what it printed before; past a few pages all is printed anew, so
/// that such text cannot fill the memory.
class PrintAtlas {
public:
    const GlyphImage& Find(Glyph& glyph, float pixelsPerEm, int place) {
        const Key key{&glyph, std::max(int(std::lround(pixelsPerEm / SizeStep)), 1), place};
        const auto found = prints.find(key);
        if (found != prints.end()) return found->second;
        const float shift = float(place) / PenPlacesPerPixel;
        return prints.try_emplace(key, Add(glyph.face->RasterizeOnGrid(glyph, key.steps * SizeStep, shift)))
            .first->second;
    }

private:
    /// In pixels per em.
    static constexpr float SizeStep = 0.25f;
    static constexpr int MostPages = 4;

    struct Key {
        const Glyph* glyph;
        int steps;
        int place;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Glyph*>()(key.glyph) ^
                   std::hash<int>()(key.steps * PenPlacesPerPixel + key.place) * 0x9E3779B9u;
        }
    };

    GlyphImage Add(const Coverage& coverage) {
        if (coverage.width == 0 || coverage.height == 0) return {};
        Shelves::Place place = shelves->Reserve(coverage.width, coverage.height);
        if (shelves->Pages() > MostPages) {
            // What is drawn already keeps its page alive until it has been shown.
            prints.clear();
            shelves.emplace(TextureFilter::Point);
            place = shelves->Reserve(coverage.width, coverage.height);
        }
        Bitmap& pixels = place.page->EditPixels();
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                const float covered = coverage.values[y * coverage.width + x] / 255.f;
                pixels.Set(place.left + x, place.top + y, colors::White.WithAlpha(covered));
            }
        }
        return {{place.page, Shelves::UvOf(place, coverage.width, coverage.height)},
                {float(coverage.left), float(coverage.top - coverage.height), float(coverage.width),
                 float(coverage.height)}};
    }

    std::optional<Shelves> shelves{std::in_place, TextureFilter::Point};
    std::unordered_map<Key, GlyphImage, Hash> prints;
};

}  // namespace

const GlyphImage& ImageOf(Glyph& glyph) {
    if (!glyph.image) {
        glyph.image =
            base::Static<FieldAtlas>().Add(glyph.face->Rasterize(glyph, TexelsPerEm * Oversampling));
    }
    return *glyph.image;
}

const GlyphImage& PrintOf(Glyph& glyph, float pixelsPerEm, int place) {
    return base::Static<PrintAtlas>().Find(glyph, pixelsPerEm, place);
}

}  // namespace engine
