/*
 * Lays out two kinds of scrolled window: one shifts its whole content, the other makes rows just
 * for the items in sight. Wheel, drag and bar merely change the offset or the first row, without
 * checking them against the content. ArrangeChildren then brings these values into range, places
 * the content and hands the bar its position and share, so a scroll shows after the next layout.
 */
#include "engine/document/scrolling.h"

#include <algorithm>
#include <limits>

#include "engine/document/layout.h"

namespace engine::document {
namespace {

constexpr float ShortestThumb = 24;
constexpr int PastTheEnd = std::numeric_limits<int>::max();

}  // namespace

Scroller::Scroller(std::string name) : Element(std::move(name)) {
    AddClass("ui-scroller");
}

void Scroller::ArrangeBar(float width, float height, float position, float shareInView) {
    bar.style.display = shareInView < 1 ? Display::Flex : Display::None;
    // A window 200 high that shows a twentieth of its content would get a thumb of 10, so it gets
    // 24.
    bar.PlaceThumb(position, std::max(height * shareInView, ShortestThumb));
    ResolveStyles(bar);
    Arrange(bar, BarWidth, height);
    MoveTo(bar, ContentBox(*this).Min() + Vec2(width - BarWidth, 0));
}

ScrollView::ScrollView(std::string name) : Scroller(std::move(name)) {
    SetContentContainer(AddPart("content"));
    bar.Moved.Subscribe(this, [this](float position) { offset = position * range; });
}

float ScrollView::ArrangeChildren(float width, std::optional<float> height) {
    Element& content = ContentContainer();
    const float needed = Arrange(content, width - BarWidth);
    const float window = height.value_or(needed);
    // The target is used once, and before the clamp below, which corrects what Reveal asks for.
    // Content 500 high in a window of 200 has a range of 300, so an offset of 350 becomes 300.
    if (const ElementPtr child = std::exchange(target, {}).lock()) Reveal(*child, window);
    range = std::max(needed - window, 0.f);
    offset = std::clamp(offset, 0.f, range);
    MoveTo(content, ContentBox(*this).Min() - Vec2(0, offset));
    ArrangeBar(width, window, range > 0 ? offset / range : 0, range > 0 ? window / needed : 1);
    return needed;
}

void ScrollView::Reveal(const Element& child, float height) {
    float top = 0;
    for (const Element* step = &child; step != &ContentContainer(); step = step->Parent()) {
        // The child is not inside the content, so the offset stays as it is.
        if (!step) return;
        top += step->computed.frame.y;
    }
    // With a window of 200, a child 50 high at 300 moves the offset from 0 to 150, just enough to
    // show it. If the child is taller than the window, its top wins.
    offset = std::min(std::max(offset, top + child.computed.frame.height - height), top);
}

ListView::ListView(Source source) : Scroller({}), source(std::move(source)) {
    SetContentContainer(AddPart("content"));
    bar.Moved.Subscribe(this, [this](float position) {
        const float way = static_cast<float>(this->source.count() - rowsInView);
        // At the very end the last row's bottom has to meet the window's, which a row index with
        // offset 0 cannot ensure.
        ScrollToItem(position < 1 ? static_cast<int>(position * way) : PastTheEnd);
    });
}

void ListView::RefreshItems() {
    // Goes first, so that bindItem is not called for an index the source no longer has.
    DropRowsOutside(0, source.count());
    for (const auto& [index, row] : rows) source.bindItem(*row, index);
}

void ListView::ScrollToItem(int index) {
    first = index;
    offset = 0;
}

void ListView::ScrollToEnd() {
    ScrollToItem(PastTheEnd);
}

float ListView::ArrangeChildren(float width, std::optional<float> height) {
    const float window = height.value_or(0);
    const float rowWidth = width - BarWidth;
    const int count = source.count();
    int end = 0;
    const auto placeRows = [&] {
        FindFirstRow(count, rowWidth);
        float y = -offset;
        for (end = first; end < count && y < window; ++end) {
            const float rowHeight = RowHeight(end, rowWidth);
            MoveTo(*rows[end], {0, y});
            y += rowHeight;
        }
        return y;
    };
    if (const float bottom = placeRows(); bottom < window) {
        // The rows ended too early, so the gap goes into the offset and they are placed again.
        // Take ten rows of 30 in a window of 100, scrolled past the end: `first` is 10 and the gap
        // 100, then FindFirstRow walks back to row 6 with offset 20.
        offset -= window - bottom;
        placeRows();
    }
    // Finding the first row may have made rows that the final range leaves out.
    DropRowsOutside(first, end);
    rowsInView = end - first;

    const Vec2 corner = ContentBox(*this).Min();
    ContentContainer().computed.frame = {corner.x, corner.y, rowWidth, window};
    const int hidden = count - rowsInView;
    ArrangeBar(width, window, hidden > 0 ? float(first) / hidden : 0,
               hidden > 0 ? float(rowsInView) / count : 1);
    return window;
}

float ListView::RowHeight(int index, float width) {
    if (!rows.contains(index)) {
        const ElementPtr row = rows[index] = Add(source.makeItem());
        source.bindItem(*row, index);
        ResolveStyles(*row);
    }
    // An empty row still takes room, or a list of them would all be in view.
    return std::max(Arrange(*rows[index], width), 1.f);
}

void ListView::FindFirstRow(int count, float width) {
    first = std::clamp(first, 0, count);
    while (offset < 0 && first > 0) offset += RowHeight(--first, width);
    while (first < count && offset >= RowHeight(first, width)) offset -= RowHeight(first++, width);
    // Beyond either end the offset is dropped. Past the last row, the caller then sees a gap and
    // fills it from above.
    if (offset < 0 || first == count) offset = 0;
}

void ListView::DropRowsOutside(int begin, int end) {
    std::erase_if(rows, [&](const auto& entry) {
        const bool outside = entry.first < begin || entry.first >= end;
        if (outside) entry.second->RemoveFromHierarchy();
        return outside;
    });
}

}  // namespace engine::document
