/*
 * Walks a canvas's nodes to arrange, paint or hit-test them. The three passes share `Parts` and
 * the same choice of children, so what is concealed is neither laid out, painted nor hit. Painting
 * and hit-testing go through `Descend`, which hands a `CanvasState` down from parent to child. It
 * reads rectangles without checking for a new parent, so `ArrangeTree` has to run before them.
 */
#include "engine/canvas/traversal.h"

#include <algorithm>

#include <boost/container/small_vector.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// What a canvas needs of one node, found in one pass over its components.
struct Parts {
    explicit Parts(const Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* transform = dynamic_cast<RectTransform*>(component.get())) {
                rect = transform;
            } else if (dynamic_cast<Canvas*>(component.get())) {
                isCanvas = true;
            } else if (auto* widget = dynamic_cast<Widget*>(component.get());
                       widget && widget->IsActiveAndEnabled()) {
                // Disabled widgets are left out, so they neither paint nor conceal. The pointers
                // are borrowed and hold only while the node keeps its components.
                widgets.push_back(widget);
                concealed |= widget->Conceals();
            }
        }
    }

    RectTransform* rect = nullptr;
    boost::container::small_vector<Widget*, 4> widgets;
    bool isCanvas = false;
    bool concealed = false;
};

template <class Visit>
void ForEachShownChild(const Node& node, Visit visit) {
    for (Node* child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Parts parts(*child);
        // Leaves out the whole subtree. A nested canvas is walked only when it is itself the root
        // of a pass.
        if (!parts.concealed && !parts.isCanvas) visit(*child, parts);
    }
}

void Arrange(const Node& node, const Parts& parts) {
    if (parts.rect) parts.rect->FollowParent();
    // Widgets of a node with children run twice, before and after them, so an `Arrange` must bear
    // repeating. A stack first gives a label its width, the label's height follows, and the second
    // run adds up the heights.
    for (Widget* widget : parts.widgets) widget->Arrange();
    if (node.Children().empty()) return;
    ForEachShownChild(node, Arrange);
    // Widths were handed down on the way in; the heights that followed from them are gathered now.
    for (Widget* widget : parts.widgets) widget->Arrange();
}

bool IsClippedAway(const CanvasState& state, const Rect& rect) {
    if (!state.clip) return false;
    const Rect seen = state.clip->Intersection(state.BoxAround(rect));
    // A rectangle that merely touches the clip has no area in it and counts as outside.
    return seen.width <= 0 || seen.height <= 0;
}

/// `visit` returns whether to go on to the node's children.
template <class Visit>
void Descend(Node& node, const Parts& parts, CanvasState state, const Visit& visit) {
    const Rect rect = parts.rect ? parts.rect->ArrangedRect() : Rect();
    // `state` is this call's own copy, so an effect reaches this node and its descendants but no
    // sibling.
    for (const Widget* widget : parts.widgets) widget->Affect(state, rect);
    if (!visit(node, parts, rect, state)) return;
    // Kept aside because `state.transform` is overwritten for each child; otherwise the second
    // child's pose would be stacked on the first's.
    const Mat4 parentTransform = state.transform;
    ForEachShownChild(node, [&](Node& child, const Parts& childParts) {
        state.transform =
            parentTransform * ComposeMatrix(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        Descend(child, childParts, state, visit);
    });
}

}  // namespace

Color CanvasState::Shade(Color color) const {
    // Weighted by how bright each channel looks: pure red gives a grey of 0.3, pure green 0.59.
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return Mix({grey, grey, grey, color.a}, color, saturation) *
           Color(brightness, brightness, brightness, opacity);
}

Rect CanvasState::BoxAround(const Rect& rect) const {
    const Vec2 center = transform * Vec4(rect.Center(), 0, 1);
    // Adds up the extents of both turned sides. A 100 x 50 rectangle turned by 90 degrees gets a
    // box of 50 x 100, and at 45 degrees about 106 each way.
    const Vec2 size = glm::abs(Vec2(transform[0]) * rect.width) + glm::abs(Vec2(transform[1]) * rect.height);
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

void ArrangeTree(Node& root) {
    if (const Parts parts(root); !parts.concealed) Arrange(root, parts);
}

void PaintTree(Node& root, const Mat4& transform, DrawList& list) {
    const Parts rootParts(root);
    if (rootParts.concealed) return;
    // `transform` must already include the root's own pose, since `Descend` composes only those of
    // the children.
    Descend(root, rootParts, {.transform = transform},
            [&](Node&, const Parts& parts, const Rect& rect, const CanvasState& state) {
                // Skips the whole subtree, whereas a node that is merely clipped away is still
                // entered, as its children may lie outside its rectangle.
                if (state.opacity <= 0) return false;
                if (parts.widgets.empty() || IsClippedAway(state, rect)) return true;
                list.SetTransform(state.transform);
                list.SetClip(state.clip);
                for (Widget* widget : parts.widgets) widget->Paint(list, rect, state);
                return true;
            });
    // Keeps the last node's clip from cutting what is added to the list next.
    list.SetClip(std::nullopt);
}

void CollectHits(Node& root, Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
    const Parts rootParts(root);
    if (rootParts.concealed) return;
    // Visits nodes in painting order, parents before children, so the last hit is the one painted
    // on top. Hits are appended to what the list already holds.
    Descend(root, rootParts, {.transform = root.WorldMatrix()},
            [&](Node& node, const Parts& parts, const Rect&, const CanvasState& state) {
                if (!state.catchesPointer || (state.clip && !state.clip->Contains(screenPoint))) return false;
                const bool catches = std::ranges::any_of(parts.widgets, &Widget::CatchesPointer);
                if (catches && parts.rect && parts.rect->Contains(screenPoint)) hits.emplace_back(node);
                // Goes on even after a miss, since children may stick out of their parent.
                return true;
            });
}

bool IsOnShow(const Node& node) {
    // Starts with the node itself; one hidden view anywhere up to the root is enough to say no.
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const Ref<View> view = above->Get<View>(); view && !view->IsShowingOrVisible()) return false;
    }
    return node.IsActiveInHierarchy();
}

}  // namespace engine
