/*
 * Resolves anchors, pivot and size delta against the parent's rectangle into a size and an anchor
 * point. Setters go through `Change`, which stores the value and calls `Resolve`; that moves the
 * node and hands a changed rectangle down to the children. Nothing reports a new parent, so
 * getters that depend on it call `FollowParent` first.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"

namespace engine {

// Follows the parent before the field changes, so that `Resolve` shifts the node from an anchor
// point that belongs to the current parent.
template <class T>
void RectTransform::Change(T& field, T value) {
    FollowParent();
    if (field == value) return;
    field = value;
    Resolve(ParentRect());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

Vec2 RectTransform::Pivot() const {
    return pivot;
}

void RectTransform::SetPivot(Vec2 value) {
    Change(pivot, value);
}

Vec2 RectTransform::AnchoredPosition() const {
    FollowParent();
    return Vec2(GetNode().LocalPosition()) - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    const Vec3 local(anchorPoint + position, GetNode().LocalPosition().z);
    if (local != GetNode().LocalPosition()) GetNode().SetLocalPosition(local);
}

Vec2 RectTransform::SizeDelta() const {
    return sizeDelta;
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Change(sizeDelta, value);
}

void RectTransform::SetSize(Vec2 wanted) {
    // With anchors 0 and 1 in a parent 400 wide, a wanted width of 300 needs a delta of -100.
    if (LocalRect().Size() != wanted) SetSizeDelta(wanted - (anchorMax - anchorMin) * ParentRect().Size());
}

void RectTransform::Cover(const Rect& area) {
    const Vec2 topLeft(0, 1);
    SetAnchors(topLeft, topLeft);
    SetSizeDelta(area.Size());
    // The pivot's place in the parent's space; `SetAnchoredPosition` adds `anchorPoint` again. The
    // calls above have brought that point up to date, so it cancels out.
    SetAnchoredPosition(area.Min() + pivot * area.Size() - anchorPoint);
}

Rect RectTransform::LocalRect() const {
    FollowParent();
    return ArrangedRect();
}

Rect RectTransform::ScreenRect() const {
    // Comes before the matrix is read, since following a new parent can move the node.
    const Rect rect = LocalRect();
    return CanvasState{.transform = GetNode().WorldMatrix()}.BoxAround(rect);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    FollowParent();
    return GetNode().ToLocal(Vec3(screenPoint, 0));
}

bool RectTransform::Contains(Vec2 screenPoint) const {
    // The box of a turned rectangle also holds points outside its edges, which the local test
    // rejects.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::FollowParent() const {
    Node& node = GetNode();
    if (resolved && knownParent == node.Parent()) return;
    // Whoever changed the parent has chosen the pose as well.
    const bool keepsPosition = resolved;
    const Vec3 position = node.LocalPosition();
    knownParent = node.Parent();
    // Set before `Resolve`, whose children ask for this rectangle and would otherwise start the
    // same work again.
    resolved = true;
    Resolve(ParentRect());
    if (keepsPosition) node.SetLocalPosition(position);
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    // Without a rectangle directly above, the anchors fall on the origin and the size is the size
    // delta alone.
    return rect ? rect->LocalRect() : Rect();
}

void RectTransform::Resolve(const Rect& parentRect) const {
    Node& node = GetNode();
    const Vec2 span = (anchorMax - anchorMin) * parentRect.Size();
    const Vec2 newAnchorPoint = parentRect.Min() + anchorMin * parentRect.Size() + span * pivot;
    if (newAnchorPoint != anchorPoint) {
        // Moves by the difference only, which keeps the anchored position.
        node.SetLocalPosition(node.LocalPosition() - Vec3(anchorPoint, 0) + Vec3(newAnchorPoint, 0));
        anchorPoint = newAnchorPoint;
    }
    size = span + sizeDelta;

    // Position plays no part in this comparison, so merely moving a node does not touch its
    // children.
    if (ArrangedRect() == handedDown) return;
    handedDown = ArrangedRect();
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) canvas->NoteExtentChange();
    for (const Node* child : node.Children()) {
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) {
            // For a child new to this node, this does the whole work and the next call finds
            // nothing to change.
            rect->FollowParent();
            rect->Resolve(handedDown);
        }
    }
}

RectTransform& RectOf(Node& node) {
    if (const Ref<RectTransform> rect = node.Get<RectTransform>()) return *rect;
    RectTransform& rect = node.Add<RectTransform>();
    rect.FollowParent();
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) canvas->Fit();
    return rect;
}

RectTransform& AddRect(Node& parent, std::string name) {
    // Otherwise the child would be resolved against an empty rectangle.
    if (parent.Get<Canvas>()) RectOf(parent);
    return RectOf(parent.AddChild(std::move(name)));
}

}  // namespace engine
