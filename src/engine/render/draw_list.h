#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/listing.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// How a rectangle is painted. Edges are smoothed.
struct RectPaint {
    Color color = colors::White;
    Sprite sprite;  ///< Multiplies the colour when set.
    float cornerRadius = 0;
    float strokeWidth = 0;  ///< Above 0, only a frame of this width is painted.
    float blur = 0;         ///< The width of a soft edge, for shadows.
    float radialFill = 1;   ///< The share that is painted, clockwise from the top.
};

/// What a flat triangle asks of the GPU, cheapest first. A print is a picture that lies pixel for pixel on
/// the target, as small text does.
enum class FlatKind { Opaque, Tint, Print, Shape, Picture, Glyph };

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Vec2 offset;  ///< From the centre of the shape.
    Vec4 shape;   ///< Half the width and height, the corner radius and the stroke width.
    Vec2 edge;    ///< The blur and the radial fill.
    std::uint32_t color = 0;
};

/// Triangles that one draw paints.
struct FlatBatch {
    FlatKind kind = FlatKind::Tint;
    std::shared_ptr<const Texture> texture;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Flat shapes in painting order, y up, batched into as few draws as their textures allow.
class DrawList {
public:
    enum class Space { Own, Pixels };

    /// A list in `Space::Pixels` is drawn as it is, with a unit for each pixel of the target.
    explicit DrawList(Space space = Space::Own) : space(space) {}

    void Clear();

    /// Applies to what is added from now on. Only the flat part of the matrix counts.
    void SetTransform(const Mat4& transform);
    /// In the list's own space, whatever the transform.
    void SetClip(std::optional<Rect> clip);
    /// The pixels that one unit of the transform spans, while the list is in pixels and the transform keeps
    /// things upright and of the same scale each way; nothing otherwise.
    std::optional<float> PixelsPerUnit() const;
    /// Where a point of the transform's space lies in the list's own.
    Vec2 Placed(Vec2 point) const;

    void AddRect(const Rect& rect, const RectPaint& paint);
    /// `sprite` holds a signed distance in its alpha, 0.5 on the edge, so it stays sharp at any size.
    void AddGlyph(const Rect& rect, const Sprite& sprite, Color color);
    /// `rect` is in the list's own space, whatever the transform, and of the sprite's size in pixels; the
    /// sprite's alpha is how much of each pixel is painted.
    void AddPrint(const Rect& rect, const Sprite& sprite, Color color);
    /// Adds a batch of another list, moved by all of `matrix`. It is ordered as if it painted all of `area`.
    void AddBatch(const FlatBatch& source, const Mat4& matrix, const Rect& area);

    /// In painting order.
    std::span<const FlatBatch> Batches() const { return {batches.data(), batchCount}; }
    /// Whether one opaque rectangle hides all of `area`.
    bool Covers(const Rect& area) const;

private:
    struct Box {
        Vec2 min;
        Vec2 max;

        bool Overlaps(const Box& other) const;
    };
    /// Where a batch paints.
    struct Footprint {
        Box whole;
        std::vector<Box> parts;
    };

    /// Paints the piece `part` of the shape that fills `rect`.
    void AddPiece(const Rect& part, const Rect& rect, const RectPaint& paint, FlatKind kind);
    FlatBatch& BatchFor(FlatKind kind, const std::shared_ptr<const Texture>& texture, const Box& box);

    Space space;
    Mat4 transform;
    std::optional<Rect> clip;
    std::vector<FlatBatch> batches;  ///< Those from `batchCount` on only keep their memory.
    std::vector<Footprint> footprints;
    std::size_t batchCount = 0;
    Rect largestOpaque;
};

/// Something flat that the renderer draws while it is active and enabled.
class FlatDrawable : public Component {
public:
    /// Screen drawables come after the world in rising `SortOrder`, in pixels from the bottom left. World
    /// drawables lie in the x-y plane of their node, unlit and depth-tested, and read rightly when seen along
    /// its forward axis.
    virtual bool IsInWorld() const { return false; }
    virtual float SortOrder() const { return 0; }
    /// In the node's space; a world drawable outside the view is not asked to draw. The renderers keep it
    /// until the node moves or `NoteExtentChange` is called.
    virtual Rect Extent() const { return {}; }
    virtual void Draw(DrawList& list) = 0;

    void NoteExtentChange() { listing.NoteChange(); }

private:
    void OnMoved() final { listing.NoteChange(); }

    Listing<FlatDrawable> listing{this};
};

}  // namespace engine
