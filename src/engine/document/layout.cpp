/*
 * Computes where every displayed element lies, in three walks from the root. The first settles
 * styles, the second sizes elements and places them relative to their parents, and the third turns
 * those frames into scaled bounds on the panel. Sizing is recursive: `Arrange` asks an element to
 * arrange its children, which by default goes to a row or a column and from there back to
 * `Arrange` for each child. An element sets its own size, while its parent sets its position.
 * Handlers of changed geometry run only after all walks.
 */
#include "engine/document/layout.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/log.h"

namespace engine::document {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

Vec2 Before(const Sides<float>& sides) {
    return {sides.left.value_or(0), sides.top.value_or(0)};
}

Vec2 Both(const Sides<float>& sides) {
    return Before(sides) + Vec2(sides.right.value_or(0), sides.bottom.value_or(0));
}

Vec2 Insets(const Style& style) {
    // Borders take room just as padding does, so widths and heights given in a style include both.
    return Both(style.padding) + Both(style.borderWidth);
}

bool IsInFlow(const Element& element) {
    return IsDisplayed(element) && element.computed.style.position != Position::Absolute;
}

/// Nothing for an absent length, and for a share of an unknown whole.
std::optional<float> Resolve(const std::optional<Length>& length, std::optional<float> whole) {
    if (!length || (length->isPercent && !whole)) return std::nullopt;
    return length->Of(whole.value_or(0));
}

/// The width at which nothing in the element has to wrap or shrink.
float NaturalWidth(Element& element, std::optional<float> parentWidth = std::nullopt) {
    const Style& style = element.computed.style;
    // An own width ends the search and already includes the insets. The recursion below passes no
    // parent width, so a child's percentage counts for nothing there and its contents decide.
    if (const auto width = Resolve(style.width, parentWidth)) return *width;
    float held = 0;
    for (const ElementPtr& child : element.Hierarchy()) {
        if (!IsInFlow(*child)) continue;
        const float width = NaturalWidth(*child) + Both(child->computed.style.margin).x;
        // Children 40 and 60 wide need 100 in a row but 60 in a column.
        held = style.flexDirection == FlexDirection::Row ? held + width : std::max(held, width);
    }
    return std::max(held, element.ContentSize(Unbounded).x) + Insets(style).x;
}

/// A child on its way through the layout of a row or a column.
struct Item {
    Element& element;
    const Style& style;
    Vec2 margins;
    float length = 0;  ///< Along the direction.
};

std::vector<Item> ItemsOf(const Element& parent) {
    std::vector<Item> items;
    for (const ElementPtr& child : parent.Hierarchy()) {
        if (IsInFlow(*child))
            items.push_back({*child, child->computed.style, Both(child->computed.style.margin)});
    }
    return items;
}

/// Grows or shrinks the items towards filling `room`.
void Flex(std::vector<Item>& items, float room, int axis) {
    float spare = room;
    for (const Item& item : items) spare -= item.length + item.margins[axis];
    const auto weightOf = [&](const Item& item) {
        if (spare > 0) return item.style.flexGrow.value_or(0);
        // Shrinking is in proportion to length. Items of 90 and 60 in a room of 120 have -30 to
        // share and end at 72 and 48. By default a row shrinks its items, while a column lets them
        // overflow.
        return item.style.flexShrink.value_or(axis == 0 ? 1 : 0) * item.length;
    };
    float weights = 0;
    for (const Item& item : items) weights += weightOf(item);
    // Nothing can flex, and the division below would be by zero.
    if (weights <= 0) return;
    for (Item& item : items) item.length = std::max(item.length + spare * weightOf(item) / weights, 0.f);
}

/// Puts the arranged items one after another and returns the length that they take.
float LineUp(const Element& parent, const std::vector<Item>& items, int axis, float breadth) {
    // Only the corner may be used here: it comes from the style, while the parent's frame gets its
    // size after its children are arranged.
    const Vec2 origin = ContentBox(parent).Min();
    const float share = ShareOf(parent.computed.style.alignItems.value_or(Align::Start));
    float pen = 0;
    for (const Item& item : items) {
        const Vec2 size = item.element.computed.frame.Size() + item.margins;
        // The leftover breadth is divided by the share: a breadth of 100, an outer size of 40 and
        // a share of 0.5 give 30. The component along the axis is then overwritten by the pen.
        Vec2 place((breadth - size[1 - axis]) * share);
        place[axis] = pen;
        // Moves this item alone, as the pen ignores it. A percentage has no whole to refer to here
        // and counts as 0.
        const Vec2 shift(Resolve(item.style.offset.left, {}).value_or(0),
                         Resolve(item.style.offset.top, {}).value_or(0));
        MoveTo(item.element, origin + place + shift + Before(item.style.margin));
        pen += size[axis];
    }
    return pen;
}

float ArrangeRow(const Element& parent, float width, std::optional<float> height) {
    std::vector<Item> items = ItemsOf(parent);
    for (Item& item : items) item.length = NaturalWidth(item.element, width);
    Flex(items, width, 0);

    const auto stretches = [&](const Item& item) {
        // Leaving `alignItems` unset is what asks for stretching; an item with a height of its own
        // keeps it.
        return !parent.computed.style.alignItems && !item.style.height;
    };
    float tallest = 0;
    for (const Item& item : items) {
        const auto wanted =
            height && stretches(item) ? *height - item.margins.y : Resolve(item.style.height, height);
        tallest = std::max(tallest, Arrange(item.element, item.length, wanted) + item.margins.y);
    }
    // With no given height the tallest item decides, but no less than the parent's minimum, less
    // its insets, so that items also stretch to fill that.
    const float breadth = height.value_or(
        std::max(tallest, parent.computed.style.minHeight.value_or(0) - Insets(parent.computed.style).y));
    for (const Item& item : items) {
        const float full = breadth - item.margins.y;
        // Stretching to an unknown height takes a second pass: of items 20 and 50 high, the first
        // is arranged again at 50.
        if (stretches(item) && item.element.computed.frame.height < full)
            Arrange(item.element, item.length, full);
    }
    LineUp(parent, items, 0, breadth);
    // The minimum height is left out here, since `Arrange` applies it to the whole frame.
    return tallest;
}

float ArrangeColumn(const Element& parent, float width, std::optional<float> height) {
    const auto widthOf = [&](const Item& item) {
        if (item.style.width) return item.style.width->Of(width);
        const float room = width - item.margins.x;
        // Without `alignItems` an item fills the column's width; with it, the item is only as wide
        // as its contents, up to that room.
        return parent.computed.style.alignItems ? std::min(NaturalWidth(item.element), room) : room;
    };
    // What grows into a known height starts from nothing, which saves laying it out twice.
    const auto givenHeight = [&](const Item& item) {
        const bool fills = height && !item.style.height && item.style.flexGrow > 0;
        return fills ? 0 : Resolve(item.style.height, height);
    };
    std::vector<Item> items = ItemsOf(parent);
    for (Item& item : items) {
        const std::optional<float> given = givenHeight(item);
        item.length = given ? *given : Arrange(item.element, widthOf(item));
    }
    if (height) Flex(items, *height, 1);
    for (const Item& item : items) {
        // Items with a given height have not been arranged yet, and the others only need it again
        // if flexing changed their length.
        if (givenHeight(item) || item.element.computed.frame.height != item.length) {
            Arrange(item.element, widthOf(item), item.length);
        }
    }
    return LineUp(parent, items, 1, width);
}

/// Where an absolute element lies along one axis of its parent.
struct Anchors {
    std::optional<float> start;
    std::optional<float> end;
    float room;

    std::optional<float> Length(const std::optional<document::Length>& own, float margins) const {
        if (own) return own->Of(room);
        // Pinned at both ends, an element fills what lies between: a room of 200 with offsets 10
        // and 30 and no margins gives 160.
        return start && end ? std::optional(room - *start - *end - margins) : std::nullopt;
    }

    float Place(float outerLength) const {
        // The start wins when both are set. With only an end of 30, an outer length of 50 in a
        // room of 200 is placed at 120.
        return start || !end ? start.value_or(0) : room - *end - outerLength;
    }
};

void ArrangeAbsolute(Element& element, Vec2 room) {
    const Style& style = element.computed.style;
    const Vec2 margins = Both(style.margin);
    const Anchors x{Resolve(style.offset.left, room.x), Resolve(style.offset.right, room.x), room.x};
    const Anchors y{Resolve(style.offset.top, room.y), Resolve(style.offset.bottom, room.y), room.y};
    const std::optional<float> width = x.Length(style.width, margins.x);
    Arrange(element, width ? *width : std::min(NaturalWidth(element), room.x),
            y.Length(style.height, margins.y));
    // Read after arranging, since an element held by its right or bottom edge can only be placed
    // once its size is known.
    const Vec2 outer = element.computed.frame.Size() + margins;
    MoveTo(element, Vec2(x.Place(outer.x), y.Place(outer.y)) + Before(style.margin));
}

Style StyleOf(const Element& element) {
    Style style;
    if (const Element* parent = element.Parent()) {
        const Style& above = parent->computed.style;
        style = {
            .color = above.color, .fontSize = above.fontSize, .italic = above.italic, .font = above.font};
    }
    // Values go on from the most general to the most particular: inherited, default sheet, the
    // document's sheet, then the element's own. Within a sheet, classes apply in the order they
    // were added to the element.
    for (const StyleSheet* sheet : {&DefaultStyles(), element.computed.sheet}) {
        if (!sheet) continue;
        for (const std::string& name : element.Classes()) {
            if (const auto rule = sheet->find(name); rule != sheet->end()) style.Apply(rule->second);
        }
    }
    style.Apply(element.style);
    return style;
}

/// Turns frames into bounds, and collects the elements whose bounds have changed.
void Settle(Element& element, Vec2 origin, float outerScale, std::vector<ElementPtr>& changed) {
    Computed& computed = element.computed;
    if (!IsDisplayed(element)) {
        computed.scale = 0;
        return;
    }
    computed.scale = outerScale * computed.style.scale.value_or(1);
    const Vec2 size = computed.frame.Size() * computed.scale;
    // Scaling keeps the centre in place: a frame at 0 with width 100 and scale 0.5 covers 25 to
    // 75.
    const Vec2 corner = origin + computed.frame.Center() * outerScale - size / 2.f;
    const Rect bounds{corner.x, corner.y, size.x, size.y};
    // Only collected here, because a handler that edited the tree would disturb this walk.
    if (std::exchange(computed.bounds, bounds) != bounds) changed.push_back(element.shared_from_this());
    for (const ElementPtr& child : element.Hierarchy()) Settle(*child, corner, computed.scale, changed);
}

}  // namespace

void LayOut(Element& root, Vec2 size, const StyleSheet* sheet) {
    root.computed.sheet = sheet;
    ResolveStyles(root);
    Arrange(root, size.x, size.y);
    std::vector<ElementPtr> changed;
    Settle(root, {}, 1, changed);
    // The shared pointers keep elements alive even if an earlier handler drops them, and each has
    // its own guard so that one error does not silence the rest.
    for (const ElementPtr& element : changed) base::Guarded([&] { element->GeometryChanged.Raise(); });
}

void ResolveStyles(Element& element) {
    // Runs first, since it may change the classes and parts that the lines below read.
    element.Update();
    if (element.Parent()) element.computed.sheet = element.Parent()->computed.sheet;
    element.computed.style = StyleOf(element);
    // Styles under a hidden element are left as they were, so the later walks must skip its
    // subtree too.
    if (!IsDisplayed(element)) return;
    for (const ElementPtr& child : element.Hierarchy()) ResolveStyles(*child);
}

float Arrange(Element& element, float width, std::optional<float> height) {
    const Style& style = element.computed.style;
    const Vec2 insets = Insets(style);
    const float innerWidth = std::max(width - insets.x, 0.f);
    const auto innerHeight = height ? std::optional(std::max(*height - insets.y, 0.f)) : std::nullopt;
    // The children and the element's own content share the same space, so the larger of the two
    // decides.
    const float held =
        std::max(element.ArrangeChildren(innerWidth, innerHeight), element.ContentSize(innerWidth).y);

    Rect& frame = element.computed.frame;
    frame.width = std::max(width, 0.f);
    // The minimum also beats a height given by the parent: 30 given with a minimum of 40 yields
    // 40.
    frame.height = std::max(height.value_or(held + insets.y), style.minHeight.value_or(0));
    for (const ElementPtr& child : element.Hierarchy()) {
        // Absolute children wait until the frame has its size, because they are anchored to the
        // whole of it, padding and border included.
        if (IsDisplayed(*child) && !IsInFlow(*child)) ArrangeAbsolute(*child, frame.Size());
    }
    return frame.height;
}

float ArrangeFlex(Element& parent, float width, std::optional<float> height) {
    const bool isRow = parent.computed.style.flexDirection == FlexDirection::Row;
    return isRow ? ArrangeRow(parent, width, height) : ArrangeColumn(parent, width, height);
}

Rect ContentBox(const Element& element) {
    const Style& style = element.computed.style;
    const Vec2 corner = Before(style.padding) + Before(style.borderWidth);
    // Insets larger than the frame leave an empty box, not a negative one.
    const Vec2 size = glm::max(element.computed.frame.Size() - Insets(style), 0.f);
    return {corner.x, corner.y, size.x, size.y};
}

void MoveTo(Element& element, Vec2 topLeft) {
    element.computed.frame.x = topLeft.x;
    element.computed.frame.y = topLeft.y;
}

bool IsDisplayed(const Element& element) {
    return element.computed.style.display != Display::None;
}

}  // namespace engine::document
