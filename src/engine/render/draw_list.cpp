/*
 * Turns rectangles, glyphs and prints into triangles, grouped by kind and texture. Each shape is
 * cut into pieces where that saves edge work, placed by the transform, clipped, and added to a
 * batch that keeps the painting order right. Transform and clip apply to what is added after they
 * are set. Batches and their footprints share an index, and their memory is reused after `Clear`.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// From this size on, the middle of a shape is painted apart from its edges, without their arithmetic.
constexpr float SmallestSplitMiddle = 24;

/// A convex outline whose corners are known both in the shape's space and in the list's.
struct Polygon {
    struct Corner {
        Vec2 local;
        Vec2 placed;
    };

    /// Keeps the side on which `sign * (placed[axis] - limit)` is not negative.
    void Cut(int axis, float limit, float sign) {
        // Works from a copy, because the kept corners are written over the old ones.
        const Polygon whole = *this;
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            const float fromSide = sign * (from.placed[axis] - limit);
            const float toSide = sign * (to.placed[axis] - limit);
            if (fromSide >= 0) Add(from);
            // Only an edge that truly crosses the limit gets a new corner; one that merely touches
            // it already has its corner there.
            if (fromSide * toSide >= 0) continue;
            // With a limit of 10, an edge from 6 to 14 has sides -4 and 4, so t is 0.5 and the new
            // corner lies at 10. The local point is mixed by the same share, which keeps texture
            // and shape coordinates in step with the cut.
            const float t = fromSide / (fromSide - toSide);
            Add({glm::mix(from.local, to.local, t), glm::mix(from.placed, to.placed, t)});
        }
    }

    void ClipTo(const Rect& clip) {
        const auto isInside = [&](const Corner& corner) { return clip.Contains(corner.placed); };
        if (std::all_of(corners.begin(), corners.begin() + count, isInside)) return;
        for (int axis : {0, 1}) {
            Cut(axis, clip.Min()[axis], 1);
            Cut(axis, clip.Max()[axis], -1);
        }
    }

    void Add(const Corner& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    // Four corners and four cuts, each of which adds at most one to a convex outline, make eight.
    std::array<Corner, 8> corners;
    std::size_t count = 0;
};

Polygon Place(const Rect& rect, const Mat4& transform) {
    const Vec2 low = rect.Min();
    const Vec2 high = rect.Max();
    Polygon polygon;
    // The corners go round the outline, as `Cut` and the triangle fan in `AddPiece` need.
    for (Vec2 corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)})
        polygon.Add(
            {corner, Vec2(transform[0]) * corner.x + Vec2(transform[1]) * corner.y + Vec2(transform[3])});
    return polygon;
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

/// The four strips that `inner` leaves of `outer`.
std::array<Rect, 4> Frame(const Rect& outer, const Rect& inner) {
    // Takes the margin to be the same on all four sides. The side strips have only the inner
    // height, so no strip overlaps another and translucent paint is not blended twice at the
    // corners.
    const float margin = inner.x - outer.x;
    return {{{outer.x, outer.y, outer.width, margin},
             {outer.x, inner.Max().y, outer.width, margin},
             {outer.x, inner.y, margin, inner.height},
             {inner.Max().x, inner.y, margin, inner.height}}};
}

float CornerRadius(const Rect& rect, const RectPaint& paint) {
    return std::min({paint.cornerRadius, rect.width / 2, rect.height / 2});
}

bool IsUpright(const Mat4& transform) {
    return transform[0].y == 0 && transform[1].x == 0;
}

bool IsEmpty(const Rect& rect) {
    // Written as a negation so that sizes that are not numbers count as empty too.
    return !(rect.width > 0 && rect.height > 0);
}

}  // namespace

void DrawList::Clear() {
    // The vectors are emptied rather than freed, so the next frame can fill them without
    // allocating; the textures are let go.
    for (std::size_t i = 0; i < batchCount; ++i) {
        batches[i].texture.reset();
        batches[i].vertices.clear();
        batches[i].indices.clear();
        footprints[i].parts.clear();
    }
    batchCount = 0;
    transform = {};
    clip.reset();
    largestOpaque = {};
}

void DrawList::SetTransform(const Mat4& value) {
    transform = value;
}

void DrawList::SetClip(std::optional<Rect> value) {
    clip = value;
}

std::optional<float> DrawList::PixelsPerUnit() const {
    // Tolerates the rounding of a turn by nothing.
    constexpr float Tolerance = 1e-5f;
    const float scale = transform[0].x;
    const bool isPlain = scale > 0 && std::abs(transform[0].y) <= Tolerance * scale &&
                         std::abs(transform[1].x) <= Tolerance * scale &&
                         std::abs(transform[1].y - scale) <= Tolerance * scale;
    if (space != Space::Pixels || !isPlain) return std::nullopt;
    return scale;
}

Vec2 DrawList::Placed(Vec2 point) const {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[3]);
}

void DrawList::AddRect(const Rect& rect, const RectPaint& paint) {
    // The smaller scale of the two axes, so that the smoothing margin spans at least a pixel along
    // both when the list is in pixels.
    const float scale = std::min(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
    if (IsEmpty(rect) || scale == 0 || paint.color.a <= 0 || paint.radialFill <= 0) return;
    if (paint.sprite) return AddPiece(rect, rect, paint, FlatKind::Picture);

    const FlatKind plain = paint.color.a >= 1 ? FlatKind::Opaque : FlatKind::Tint;
    const float edgeWidth = std::max(CornerRadius(rect, paint), paint.strokeWidth) + paint.blur / 2;
    const bool isWhole = paint.radialFill >= 1;
    // An upright rectangle with plain edges needs no smoothing and skips the costlier shape kind.
    if (edgeWidth == 0 && isWhole && IsUpright(transform)) return AddPiece(rect, rect, paint, plain);

    const float smoothing = 1 / scale;
    const Rect outer = Grown(rect, paint.blur / 2 + smoothing);
    const Rect middle = Grown(rect, -edgeWidth - smoothing);
    // A 100 by 60 rectangle with radius 8 at scale 1 has a middle of 82 by 42 and is split. At a
    // height of 40 the middle is 22 high, below the limit, and the whole is painted as one shape.
    // A middle shrunk to a negative size ends up here as well.
    if (!isWhole || std::min(middle.width, middle.height) * scale < SmallestSplitMiddle)
        return AddPiece(outer, rect, paint, FlatKind::Shape);

    // With a stroke the middle is the hole of the frame and stays unpainted.
    if (paint.strokeWidth <= 0) AddPiece(middle, rect, paint, plain);
    for (const Rect& strip : Frame(outer, middle)) AddPiece(strip, rect, paint, FlatKind::Shape);
}

void DrawList::AddGlyph(const Rect& rect, const Sprite& sprite, Color color) {
    if (sprite && !IsEmpty(rect) && color.a > 0) AddPiece(rect, rect, {color, sprite}, FlatKind::Glyph);
}

void DrawList::AddPrint(const Rect& rect, const Sprite& sprite, Color color) {
    if (!sprite || IsEmpty(rect) || color.a <= 0) return;
    // The rectangle is already in the list's space, so the transform is set aside while the piece
    // is added. The clip still applies.
    const Mat4 kept = std::exchange(transform, Mat4());
    AddPiece(rect, rect, {color, sprite}, FlatKind::Print);
    transform = kept;
}

void DrawList::AddBatch(const FlatBatch& source, const Mat4& matrix, const Rect& area) {
    FlatBatch& batch = BatchFor(source.kind, source.texture, {area.Min(), area.Max()});
    // Indices go before vertices, because the vertex count must still be the one from before this
    // batch was added. The clip is not applied here.
    for (std::uint32_t index : source.indices) batch.indices.push_back(batch.vertices.size() + index);
    for (FlatVertex vertex : source.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        batch.vertices.push_back(vertex);
    }
}

bool DrawList::Covers(const Rect& area) const {
    // Half a unit of slack absorbs rounding at the borders. Only the single largest rectangle is
    // known, so several that cover the area together do not count.
    const Rect covered = Grown(largestOpaque, 0.5f);
    return !IsEmpty(largestOpaque) && covered.Contains(area.Min()) && covered.Contains(area.Max());
}

void DrawList::AddPiece(const Rect& part, const Rect& rect, const RectPaint& paint, FlatKind kind) {
    Polygon polygon = Place(part, transform);
    if (clip) polygon.ClipTo(*clip);
    if (polygon.count < 3) return;
    const std::span corners(polygon.corners.data(), polygon.count);

    Box box{corners[0].placed, corners[0].placed};
    for (const auto& corner : corners)
        box = {glm::min(box.min, corner.placed), glm::max(box.max, corner.placed)};
    const Vec2 size = box.max - box.min;
    // Only for an upright piece is the bounding box the same as the painted area, even after
    // clipping.
    if (kind == FlatKind::Opaque && IsUpright(transform) &&
        size.x * size.y > largestOpaque.width * largestOpaque.height)
        largestOpaque = {box.min.x, box.min.y, size.x, size.y};

    FlatBatch& batch = BatchFor(kind, paint.sprite.texture, box);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});

    FlatVertex vertex{.shape = {rect.Size() / 2.f, CornerRadius(rect, paint), paint.strokeWidth},
                      .edge = {paint.blur, paint.radialFill},
                      .color = paint.color.Packed()};
    for (const auto& corner : corners) {
        // Measured against the whole rectangle rather than the part, so that the pieces of a split
        // shape join without a seam.
        const Vec2 share = (corner.local - rect.Min()) / rect.Size();
        vertex.position = {corner.placed, 0};
        // The list has y up while the picture's v runs down, so the bottom edge takes the largest
        // v.
        vertex.uv = paint.sprite.uv.Min() + Vec2(share.x, 1 - share.y) * paint.sprite.uv.Size();
        vertex.offset = corner.local - rect.Center();
        batch.vertices.push_back(vertex);
    }
}

bool DrawList::Box::Overlaps(const Box& other) const {
    // Strict comparisons, so boxes that only share an edge do not overlap and can still be batched
    // past each other.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

// A piece may be painted earlier than it was added, as long as it passes nothing that it overlaps.
FlatBatch& DrawList::BatchFor(FlatKind kind, const std::shared_ptr<const Texture>& texture, const Box& box) {
    const auto overlaps = [&box](const Box& other) { return box.Overlaps(other); };
    // Walks back from the newest batch. A piece joins the first batch of its kind and texture,
    // unless a batch painted later overlaps it, which ends the search and opens a new one. A
    // picture added after some text thus joins the earlier pictures only if it misses every piece
    // of that text.
    for (std::size_t i = batchCount; i-- > 0;) {
        Footprint& footprint = footprints[i];
        if (batches[i].kind == kind && batches[i].texture == texture) {
            footprint.whole = {glm::min(footprint.whole.min, box.min),
                               glm::max(footprint.whole.max, box.max)};
            footprint.parts.push_back(box);
            return batches[i];
        }
        // The whole box is a cheap first test; the parts decide, as a batch may leave wide gaps
        // between them.
        if (overlaps(footprint.whole) &&
            std::any_of(footprint.parts.rbegin(), footprint.parts.rend(), overlaps))
            break;
    }

    if (batchCount == batches.size()) {
        batches.emplace_back();
        footprints.emplace_back();
    }
    footprints[batchCount].whole = box;
    footprints[batchCount].parts.push_back(box);
    // The reference holds until a later call makes the vector grow.
    FlatBatch& batch = batches[batchCount++];
    batch.kind = kind;
    batch.texture = texture;
    return batch;
}

}  // namespace engine
