#pragma once

#include "engine/canvas/event_system.h"
#include "engine/canvas/widget.h"
#include "engine/text/text.h"

namespace engine {

class Label;
class RectTransform;

/// Lines up the active children of its node, each at its own size.
class StackLayout final : public Widget {
public:
    bool vertical = true;
    float spacing = 0;
    Vec2 padding;
    Align along = Align::Start;
    bool stretchAcross = true;    ///< Otherwise they are centred.
    bool fitContent = false;      ///< Resizes its own rectangle along the line.
    Ref<RectTransform> flexible;  ///< This child takes the room that the others leave.

    void Arrange() override;

private:
    /// Of the children, the gaps and the padding.
    float ContentLength() const;
};

/// Puts the active children of its node into rows of equal cells, from the top left.
class GridLayout final : public Widget {
public:
    int columns = 1;
    Vec2 cellSize;  ///< A width of 0 shares the row out.
    Vec2 spacing;
    Vec2 padding;
    bool fitContent = false;  ///< Resizes its own height.

    void Arrange() override;
};

/// Sizes its node to the text of `label`, which is on that node or inside it.
class FitToLabel final : public Widget {
public:
    Ref<Label> label;
    Vec2 padding;  ///< On each side.
    Vec2 minSize;
    /// Padding included. With 0 the width is left alone and only the height follows the text.
    float maxWidth = 0;
    /// When set, the greatest width is the parent's less this, in place of `maxWidth`.
    std::optional<float> parentMargins;

    void Arrange() override;
};

/// Slides `content` up and down inside its own rectangle, by drag and by wheel.
class ScrollView final : public Widget, public IDragHandler {
public:
    Ref<RectTransform> content;
    Color barColor;  ///< Of a thin bar at the right edge, shown when there is more than fits.

    /// Units from the top, clamped to the content.
    float Offset() const;
    void SetOffset(float offset);
    /// Scrolls no further than it takes to show `item`, which is inside the content.
    void Reveal(const RectTransform& item);
    void TurnWheel(float notches);

    void Arrange() override;
    void Paint(DrawList& list, const Rect& rect, const CanvasState& state) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    float MaxOffset() const;
    void MoveTo(float wanted);
    /// Covers `glideLeft`, ever more slowly.
    Routine Glide(float seconds);

    float offset = 0;
    float speed = 0;      ///< Units a second, while dragged.
    double lastDrag = 0;  ///< Real time.
    float glideLeft = 0;
    RoutineHandle glide;
};

}  // namespace engine
