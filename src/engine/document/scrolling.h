#pragma once

#include <map>

#include "engine/document/widgets.h"

namespace engine::document {

/// A window onto content that may be taller than it, moved by wheel, drag or scroll bar. The content is
/// always as wide as the window.
class Scroller : public Element {
public:
    /// Positive goes towards the end. The next layout keeps the window within the content.
    virtual void ScrollBy(float units) = 0;

    DragStart TakesDrags() const override { return DragStart::AfterSlip; }
    void Drag(Vec2, Vec2 delta) override { ScrollBy(-delta.y); }

protected:
    static constexpr float BarWidth = 11;

    explicit Scroller(std::string name);

    /// `position` and `shareInView` run from 0 to 1. The bar is hidden when all is in view.
    void ArrangeBar(float width, float height, float position, float shareInView);

    Track& bar = AddPart<Track>(FlexDirection::Column);
};

/// Scrolls its children.
class ScrollView : public Scroller {
public:
    explicit ScrollView(std::string name = {});

    float ScrollOffset() const { return offset; }
    void ScrollBy(float units) override { offset += units; }
    /// Asks the next layout to bring `child`, at any depth, into view.
    void ScrollTo(const ElementPtr& child) { target = child; }

    float ArrangeChildren(float width, std::optional<float> height) override;

private:
    void Reveal(const Element& child, float height);

    float offset = 0;
    float range = 0;
    std::weak_ptr<Element> target;
};

/// Scrolls any number of items of any height, and holds rows only for those in view. It needs a height.
class ListView : public Scroller {
public:
    struct Source {
        std::function<int()> count;
        std::function<ElementPtr()> makeItem;
        std::function<void(Element& row, int index)> bindItem;
    };

    explicit ListView(Source source);

    /// Binds the rows in view anew.
    void RefreshItems();
    void ScrollBy(float units) override { offset += units; }
    void ScrollToItem(int index);
    void ScrollToEnd();

    float ArrangeChildren(float width, std::optional<float> height) override;

private:
    float RowHeight(int index, float width);
    /// Makes `first` the row that the window's top edge cuts.
    void FindFirstRow(int count, float width);
    void DropRowsOutside(int begin, int end);

    Source source;
    std::map<int, ElementPtr> rows;
    int first = 0;
    float offset = 0;  ///< How far the window's top edge lies below that of row `first`.
    int rowsInView = 0;
};

}  // namespace engine::document
