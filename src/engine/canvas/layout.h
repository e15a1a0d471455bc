#pragma once

#include "engine/canvas/event_system.h"
#include "engine/text/text.h"

namespace engine {

class RectTransform;

/// Lines up the active children of its node, each at its own size.
class StackLayout final : public Component {
public:
    bool vertical = true;
    float spacing = 0;
    Vec2 padding;
    Align along = Align::Start;
    bool stretchAcross = true;  ///< Otherwise they are centred.
    bool fitContent = false;    ///< Resizes its own rectangle along the line.
};

/// Puts the active children of its node into rows of equal cells, from the top left.
class GridLayout final : public Component {
public:
    int columns = 1;
    Vec2 cellSize;  ///< A width of 0 shares the row out.
    Vec2 spacing;
    Vec2 padding;
    bool fitContent = false;  ///< Resizes its own height.
};

/// Slides `content` up and down inside its own rectangle, by drag and by wheel.
class ScrollView final : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;

    /// Units from the top, clamped to the content.
    float Offset() const;
    void SetOffset(float offset);
};

}  // namespace engine
