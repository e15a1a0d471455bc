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
    bool Contains(Vec2 screenPoint) const;

    /// Sets anchors, position and size so that it covers `area` of the parent's space, and stays with the
    /// parent's top left corner.
    void Cover(const Rect& area);
    /// Changes the size delta so that it has this size.
    void SetSize(Vec2 wanted);

    /// Catches up with a new parent. Every other change reaches the children at once.
    void FollowParent() const;
    /// `LocalRect` without that check, for the canvas's passes.
    Rect ArrangedRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

private:
    void OnCreate() override { FollowParent(); }

    Rect ParentRect() const;
    void Resolve(const Rect& parentRect) const;
    template <class T>
    void Change(T& field, T value);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};

    mutable Vec2 size;
    mutable Vec2 anchorPoint;  ///< In the parent's space; the node's position is counted from here.
    mutable Rect handedDown;   ///< The rectangle that the children were last placed in.
    mutable const Node* knownParent = nullptr;
    mutable bool resolved = false;
};

/// The rectangle of `node`, which gets one if it has none.
RectTransform& RectOf(Node& node);
/// A new child of `parent` with a rectangle.
RectTransform& AddRect(Node& parent, std::string name);

}  // namespace engine
