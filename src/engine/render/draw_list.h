#pragma once

#include <array>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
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

/// Flat shapes in painting order, y up, batched into as few draws as their textures allow.
class DrawList {
public:
    void Clear();

    /// Applies to what is added from now on. Only the flat part of the matrix counts.
    void SetTransform(const Mat4& transform);
    /// In the list's own space, whatever the transform.
    void SetClip(std::optional<Rect> clip);

    void AddRect(const Rect& rect, const RectPaint& paint);
    /// `sprite` holds a signed distance in its alpha, 0.5 on the edge, so it stays sharp at any size.
    void AddGlyph(const Rect& rect, const Sprite& sprite, Color color);
};

/// Something flat that the renderer draws while it is active and enabled.
class FlatDrawable : public Component {
public:
    /// Screen drawables come after the world in rising `SortOrder`, in pixels from the bottom left. World
    /// drawables lie in the x-y plane of their node, unlit and depth-tested, and read rightly when seen along
    /// its forward axis.
    virtual bool IsInWorld() const { return false; }
    virtual float SortOrder() const { return 0; }
    /// In the node's space; a world drawable outside the view is not asked to draw.
    virtual Rect Extent() const { return {}; }
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace engine
