/*
 * Works out where children go and how large a node must be. A pass reads the node's own rectangle,
 * may first resize it to its content, then places the active children inside it through
 * `RectTransform::Cover`. Sizes are read back from the rectangles themselves, so a second run on
 * unchanged input gives the same result.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A child that is about to be destroyed keeps no place, so a list that is filled anew never jumps.
template <class Visit>
void ForEachItem(const Node& node, Visit visit) {
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsPendingDestroy()) continue;
        // A child without a rectangle takes neither a place nor a gap.
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) visit(*rect);
    }
}

void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 size = rect.LocalRect().Size();
    size[axis] = length;
    rect.SetSize(size);
}

/// `offset` runs right and down from the top left of `area`.
void Place(RectTransform& item, const Rect& area, Vec2 offset, Vec2 size) {
    // Rectangles have y up, so the lower edge is wanted: with the top at 50, an offset of 10 and a
    // height of 20 it is 20, and the item spans 20 to 40.
    item.Cover({area.x + offset.x, area.Max().y - offset.y - size.y, size.x, size.y});
}

}  // namespace

float StackLayout::ContentLength() const {
    // As an index into a `Vec2`, false is x and true is y.
    const int axis = vertical;
    float length = 0;
    ForEachItem(GetNode(), [&](const RectTransform& item) {
        length += spacing + (flexible == &item ? 0 : item.LocalRect().Size()[axis]);
    });
    // The loop adds one gap too many. Three items of 20 with gaps of 5 make 75, less 5 is 70;
    // without items the clamp leaves just the padding.
    return std::max(length - spacing, 0.f) + 2 * padding[axis];
}

void StackLayout::Arrange() {
    const int axis = vertical;
    const int across = 1 - axis;
    RectTransform& own = RectOf(GetNode());
    const float length = ContentLength();
    if (fitContent) SetLength(own, axis, length);

    const Rect area = own.LocalRect();
    // Negative when the content overflows. The flexible child's length is not in `length`, so this
    // is exactly its room.
    const float spare = area.Size()[axis] - length;
    Vec2 offset;
    offset[axis] = padding[axis] + (flexible ? 0 : spare * ShareOf(along));
    ForEachItem(GetNode(), [&](RectTransform& item) {
        Vec2 size = item.LocalRect().Size();
        if (flexible == &item) size[axis] = std::max(spare, 0.f);
        if (stretchAcross) size[across] = area.Size()[across] - 2 * padding[across];
        offset[across] = (area.Size()[across] - size[across]) / 2;
        Place(item, area, offset, size);
        offset[axis] += size[axis] + spacing;
    });
}

void GridLayout::Arrange() {
    RectTransform& own = RectOf(GetNode());
    if (fitContent) {
        int count = 0;
        ForEachItem(GetNode(), [&](const RectTransform&) { ++count; });
        // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
        const int rows = (count + columns - 1) / columns;
        SetLength(own, 1, rows * cellSize.y + std::max(rows - 1, 0) * spacing.y + 2 * padding.y);
    }

    const Rect area = own.LocalRect();
    Vec2 cell = cellSize;
    // A width of 320 with padding 10, 3 columns and gaps of 15 leaves (320 - 20 - 30) / 3 = 90.
    if (cell.x == 0) cell.x = (area.width - 2 * padding.x - (columns - 1) * spacing.x) / columns;
    int index = 0;
    ForEachItem(GetNode(), [&](RectTransform& item) {
        Place(item, area, padding + Vec2(index % columns, index / columns) * (cell + spacing), cell);
        ++index;
    });
}

void FitToLabel::Arrange() {
    RectTransform& own = RectOf(GetNode());
    const float limit =
        parentMargins ? RectOf(*GetNode().Parent()).LocalRect().width - *parentMargins : maxWidth;
    const float width = limit > 0 ? limit : own.LocalRect().width;
    const Vec2 size = glm::max(label->PreferredSize(width - 2 * padding.x) + 2.f * padding, minSize);
    // The limit wins over `minSize.x`; without a limit the present width stays.
    own.SetSize({limit > 0 ? std::min(size.x, limit) : width, size.y});
}

}  // namespace engine
