#pragma once

#include <string>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// Places its node as a rectangle inside its parent's, in canvas units with y up. The node's local position
/// is the pivot's, so moving, turning and scaling the node (by a tween, say) work as for any other; under a
/// screen canvas its world position is in pixels.
class RectTransform final : public Component {
public:
    /// Shares of the parent's rectangle; both at its centre by default.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the anchors' span.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);

    /// With the pivot at the origin.
    Rect LocalRect() const;
    /// The upright box around it on the screen, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
};

/// A new child of `parent` with a rectangle.
RectTransform& AddRect(Node& parent, std::string name);

}  // namespace engine
